/*
 * Finds the sprite name of a daily quest in lists of icons, each keyed by the quest fields that
 * matter to its kind. A lookup compares those fields for equality and falls back to NoIcon when no
 * entry fits. Only the lookup by difficulty logs an error on a miss.
 */
#include "game/progression/quests/DailyQuestIcon.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

constexpr std::string_view NoIcon = "Sparkle_Wide";

// Shared by the destructable and travel lookups, whose Icon types differ but both have an
// IconName.
template <class Icon>
std::string FirstMatch(const std::vector<Icon>& icons, auto matches) {
    const Icon* found = FindIf(icons, matches);
    return found ? found->IconName : std::string(NoIcon);
}

} // namespace

REFLECT_RECORD(DailyQuestIcon_Basic::Icon, FIELDS(Difficulty, IconName));
REFLECT_RECORD(DailyQuestIcon_Destructable::Icon, FIELDS(Size, DestructableType, IconName));
REFLECT_RECORD(DailyQuestIcon_Travel::Icon, FIELDS(Locale, IconName));
REFLECT(DailyQuestIcon, Asset);
REFLECT(DailyQuestIcon_Basic, DailyQuestIcon, FIELDS(Icons));
REFLECT(DailyQuestIcon_Destructable, DailyQuestIcon, FIELDS(Icons));
REFLECT(DailyQuestIcon_Travel, DailyQuestIcon, FIELDS(DistanceIconName, Icons));

std::string DailyQuestIcon_Basic::GetQuestIcon(const DailyQuest& quest) const {
    const Icon* found = FindIf(Icons, [&](const Icon& icon) { return icon.Difficulty == quest.QuestDifficulty; });
    if (found)
        return found->IconName;
    Log::Error("Couldn't find an icon for quest {} with difficulty {}", quest.QuestName, quest.QuestDifficulty);
    return std::string(NoIcon);
}

std::string DailyQuestIcon_Destructable::GetQuestIcon(const DailyQuest& quest) const {
    return FirstMatch(Icons, [&](const Icon& icon) {
        // ALL and DEFAULT are no wildcards here. A quest for any prop of any size needs an entry
        // with exactly ALL and DEFAULT, and such an entry serves no other quest.
        return icon.DestructableType == quest.StructureToDestroy && icon.Size == quest.TargetSize;
    });
}

std::string DailyQuestIcon_Travel::GetQuestIcon(const DailyQuest& quest) const {
    // The list isn't consulted for a distance, since its entries are keyed by locale alone.
    if (quest.TravelType == E_TRAVEL_TYPE::DISTANCE)
        return DistanceIconName;
    return FirstMatch(Icons, [&](const Icon& icon) { return icon.Locale == quest.LocaleToVisit; });
}

} // namespace skerrow
