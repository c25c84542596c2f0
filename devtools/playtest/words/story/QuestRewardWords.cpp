// A player's habit: the daily quests' reward window, which opens whenever a quest is finished, is clicked away before
// going on. A long voyage finishes quests at moments that no script can foresee.

#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"

#include <utility>

namespace skerrow::playtest {
namespace {

const Command closeQuestRewards("close-quest-rewards",
                                "From here on, clicks the daily quests' reward window away whenever it opens, as a "
                                "player does before going on.",
                                [](Playthrough& play, Arguments&) {
                                    // Once is enough: every script that sets sail again says it anew.
                                    static const Playthrough* armed = nullptr;
                                    if (std::exchange(armed, &play) != &play)
                                        play.OnEveryFrame([&play] { CollectQuestReward(play, Answers::QuestRewards); });
                                });

} // namespace
} // namespace skerrow::playtest
