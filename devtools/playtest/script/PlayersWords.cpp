#include "devtools/playtest/script/PlayersWords.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <array>

namespace skerrow::playtest {
namespace {

/// Words that put things in the world or the profile, or take them out, as no player can.
constexpr std::string_view StageWords =
    "spawn moor equip sink pause call set clock develop cheat story-jump story-set story-giver give give-rank level "
    "boss-defeated hunters open-portals hit sail-ship build-structure finish-structure remove-structure break drop "
    "place stock stow stow-chest load offer-only sinking-mission quest-target quests quests-out-of-reach world-seed "
    "wreck reward celebrate queue-tutorial tool-tip sink-enemy sink-unit profile savefile cloud allow-error";
/// Families of them: `moor-beside`, `unlock-side-missions`.
constexpr std::array<std::string_view, 2> StagePrefixes{"moor-", "unlock"};

bool IsStageLine(const ScriptLine& line) {
    const std::string_view word = line.Words.front().Text;
    if (Contains(Words(StageWords), word))
        return true;
    if (std::ranges::any_of(StagePrefixes, [&](std::string_view prefix) { return word.starts_with(prefix); }))
        return true;
    // The game launches into its first scene as a player starts it; a launch straight into another stages a captain.
    const bool launches = word == "start" || word == "restart";
    return launches && line.Words.size() > 1;
}

} // namespace

std::optional<ScriptLine> FirstStageLine(const std::vector<ScriptLine>& script) {
    const auto line = std::ranges::find_if(script, IsStageLine);
    if (line == script.end())
        return std::nullopt;
    return *line;
}

} // namespace skerrow::playtest
