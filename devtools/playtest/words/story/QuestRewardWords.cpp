// A player's habit: the daily quests' reward window, which opens whenever a quest is finished, is clicked away before
// going on. A long voyage finishes quests at moments that no script can foresee.

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"

namespace skerrow::playtest {
namespace {

/// Presses its Collect button in one frame, once a click would reach it, and lets go in the next.
void ClickRewardsAway() {
    static std::optional<Vec2> pressed;
    if (pressed) {
        Input::Post(device::PointerUp{LeftMouse, *pressed});
        pressed.reset();
        return;
    }
    try {
        const Vec2 place = ClickablePlace(Word{"QuestRewards/Collect"});
        Input::Post(device::PointerMoved{LeftMouse, place});
        Input::Post(device::PointerDown{LeftMouse, place});
        pressed = place;
    } catch (const Failure&) {
        // Not open, or not yet to be clicked.
    }
}

const Command closeQuestRewards("close-quest-rewards",
                                "From here on, clicks the daily quests' reward window away whenever it opens, as a "
                                "player does before going on.",
                                [](Playthrough& play, Arguments&) {
                                    // Once is enough: every script that sets sail again says it anew.
                                    static const Playthrough* armed = nullptr;
                                    if (std::exchange(armed, &play) != &play)
                                        play.OnEveryFrame(ClickRewardsAway);
                                });

} // namespace
} // namespace skerrow::playtest
