/*
 * Queues tutorial windows, opens tool tips and measures how well the open tip's ring fits its
 * target. The queued windows report back through a shared callback that raises a counter, from
 * which a script learns that the queue has moved on. The ring is judged in words, with the
 * measured distances added when it does not fit.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow::playtest {
namespace {

// Runs on for the whole process and is not set back here, so a script that queues windows in
// several steps has to compare with an earlier reading.
int handOvers = 0;

// Handed to each window that `queue-tutorial` puts on the queue, so windows that the game queues
// by itself are not counted through it.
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
        // The queue may run the function long after this word has returned, so the topic is
        // captured by value; a reference to the local would be dead by then.
        hud.QueueMethod(
            {&hud,
             [type = *type] { UIModalWindow_WithGraphic::OpenWindowWithQueue(type, true, Callback<>(CountHandOver)); }},
            false);
    });

const Probe handedOver("tutorial-handovers", "How many queued tutorial windows have closed and handed the queue on.",
                       [](Arguments&) { return handOvers; });

const Command toolTip("tool-tip NAME", "Opens a menu's tool tip by its name, as the menu does when it opens.",
                      [](Playthrough&, Arguments& arguments) {
                          // A refused name fails here at once, and not only later when a probe
                          // finds no tip.
                          if (!UIToolTipBasic::OpenWindow(arguments.Text(), 1))
                              throw Failure("there is no such tool tip");
                      });

const Probe tipRing("tip-ring",
                    "How the open tool tip's ring sits on what it speaks of: holds (all of it inside, and no more than "
                    "the margin round "
                    "it), hand-placed when the tip names nothing, or what is wrong.",
                    [](Arguments&) -> Reading {
                        const UIToolTipBasic* tip = Scene::Find<UIToolTipBasic>();
                        if (!tip)
                            throw Missing("there is no tool tip");
                        // Tested before the target's area is asked for: a tip that names nothing
                        // has nothing to be measured against, which is no error.
                        if (tip->Target.empty())
                            return "hand-placed";
                        // A tip can name targets of which none is on show. The answer then lists
                        // the names, so that the script's report tells what was looked for.
                        const std::optional<Rect> held = tip->TargetArea();
                        if (!held)
                            return fmt::format("no {} on show", fmt::join(tip->Target, " or "));
                        const Rect ring = tip->RingArea();
                        // Half a unit is let pass in either direction, so that fractions in the
                        // layout do not count as a bad fit.
                        constexpr float Slack = 0.5f;
                        // Takes the larger gap of the two sides on each axis. With a target from
                        // 100 to 200 and a ring from 90 to 215, inside is max(10, 15) = 15 and
                        // outside is max(-10, -15) = -10; a negative outside means that the ring
                        // does not cross the target there.
                        const Vec2 inside = glm::max(held->Min - ring.Min, ring.Max - held->Max);
                        const Vec2 outside = glm::max(ring.Min - held->Min, held->Max - ring.Max);
                        // A ring that is shifted sideways can cross on one side and stand too far
                        // off on the other, and the crossing is what gets reported. If only one
                        // axis crosses, the other may be printed as a negative number.
                        if (outside.x > Slack || outside.y > Slack)
                            return fmt::format("crosses its target by {:.0f} x {:.0f}", outside.x, outside.y);
                        // With a margin of 12, a gap of 12.5 still holds and one of 12.6 does not.
                        if (inside.x > tip->Margin + Slack || inside.y > tip->Margin + Slack)
                            return fmt::format("stands {:.0f} x {:.0f} off its target", inside.x, inside.y);
                        return "holds";
                    });

} // namespace
} // namespace skerrow::playtest
