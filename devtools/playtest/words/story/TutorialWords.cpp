#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow::playtest {
namespace {

int handOvers = 0;

void CountHandOver() {
    ++handOvers;
}

const Command queueTopic(
    "queue-tutorial TOPIC",
    "Puts the first mate's window of a topic on the HUD's queue of screens, as gameplay does when the player first "
    "meets it, however soon after another.",
    [](Playthrough&, Arguments& arguments) {
        const std::string name = arguments.Text();
        const std::optional<E_GRAPHIC_WINDOW_TYPE> type = ParseEnum<E_GRAPHIC_WINDOW_TYPE>(name);
        if (!type)
            throw Failure(fmt::format("there is no tutorial topic {}", name));
        if (!InGameHUD::Instance)
            throw Missing("there is no HUD");
        InGameHUD& hud = *InGameHUD::Instance;
        hud.QueueMethod(
            {&hud,
             [type = *type] { UIModalWindow_WithGraphic::OpenWindowWithQueue(type, true, Callback<>(CountHandOver)); }},
            false);
    });

const Probe handedOver("tutorial-handovers", "How many queued tutorial windows have closed and handed the queue on.",
                       [](Arguments&) { return handOvers; });

const Command toolTip("tool-tip NAME", "Opens a menu's tool tip by its name, as the menu does when it opens.",
                      [](Playthrough&, Arguments& arguments) {
                          if (!UIToolTipBasic::OpenWindow(arguments.Text(), 1))
                              throw Failure("there is no such tool tip");
                      });

} // namespace
} // namespace skerrow::playtest
