/*
 * Steers the ship for mission marks, things and places on the chart, and taps or answers what
 * appears on the way, as a player following a chapter would. Most of the sailing words read their
 * arguments, then hand SailForPlace a function that gives the target afresh whenever it is asked;
 * an empty answer means that there is nothing left to sail for. The words differ mainly in that
 * function: it may watch a mark, follow a moving thing or keep to a fixed point. Waiting for a
 * button and running on without steering go through WaitOut and SteerUntil instead.
 */
#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/hud/buttons/UIFollowButton.h"
#include "game/ship/Ship.h"
#include "game/world/Interaction.h"

namespace skerrow::playtest {
namespace {

const Command followMark(
    "follow-mark DISTANCE|until CONDITION [within TIME]",
    "Steers with the helm keys for the mission mark on the map that is nearest now, as a player follows the compass, "
    "until the ship is that near it, or the condition holds, or the mark is gone, dashing on the long stretches; off "
    "a shore that holds it, it sheers off and tries again, and land between it sails round by a way read off the "
    "chart.",
    [](Playthrough& play, Arguments& arguments) {
        const bool until = arguments.Take("until");
        // With `until` no distance is read and 0 is passed on, so that coming near the mark does
        // not end the sail before the condition does.
        const float distance = until ? 0 : static_cast<float>(arguments.Number());
        // The condition's words reach up to `within`, which stays in the arguments for the next
        // line; the two have to be read in this order.
        const Arguments condition = until ? arguments.TakeUpTo("within") : Arguments({});
        const double limit = arguments.Take("within") ? arguments.Duration() : SailLimit * 4;
        const std::optional<Vec3> mark = NearestMissionMark();
        if (!mark)
            throw Failure("no mark shows on the map");
        SailForPlace(
            play,
            [&]() -> std::optional<Vec3> {
                if (until) {
                    // Judge reads through the list it is given, so each check gets its own copy
                    // and the condition stays whole for the next one.
                    Arguments words = condition;
                    if (Judge(words).Holds)
                        return std::nullopt;
                }
                // Taken once: a mark that goes, or moves on, has been served.
                const std::optional<Vec3> now = NearestMissionMark();
                // Half a unit of drift still counts as the same mark: one noted at x 10 and now at
                // x 10.3 is sailed for, while one now at x 11 ends the sail.
                return now && DistanceTo(*now, *mark) < 0.5f ? now : std::nullopt;
            },
            distance, limit, Passage::Dash);
    });

const Command makeFor("make-for THING DISTANCE [within TIME]",
                      "Steers with the helm keys after a thing, moving or not, until the ship is that near it or it "
                      "is gone, dashing on the long stretches; off a shore that holds it, it sheers off and tries "
                      "again.",
                      [](Playthrough& play, Arguments& arguments) {
                          const Word& thing = arguments.Next();
                          const auto distance = static_cast<float>(arguments.Number());
                          const double limit = arguments.Take("within") ? arguments.Duration() : SailLimit;
                          SailForPlace(
                              play,
                              [&]() -> std::optional<Vec3> {
                                  // Looked up again at each call, so the course follows a thing
                                  // that moves, and the sail ends when none is found. It is the
                                  // first one found that is followed, not the nearest.
                                  const std::vector<SceneObject*> found = FindThings(thing);
                                  if (found.empty())
                                      return std::nullopt;
                                  return found.front()->Position();
                              },
                              distance, limit, Passage::Dash);
                      });

const Command sailRound("sail-round X Z DISTANCE [within TIME]",
                        "Steers with the helm keys for a place on the chart until the ship is that near it, as a "
                        "player lays a course round the waters that are too strong for her, dashing on the long "
                        "stretches; off a shore that holds it, it sheers off and tries again.",
                        [](Playthrough& play, Arguments& arguments) {
                            const auto x = static_cast<float>(arguments.Number());
                            const auto z = static_cast<float>(arguments.Number());
                            const auto distance = static_cast<float>(arguments.Number());
                            const double limit = arguments.Take("within") ? arguments.Duration() : SailLimit * 2;
                            // The place is fixed and never turns empty, so unlike the marks and
                            // things above it cannot vanish; reaching the distance or running out
                            // of time is what ends this sail.
                            SailForPlace(
                                play, [&] { return std::optional<Vec3>(Vec3(x, 0, z)); }, distance, limit,
                                Passage::Dash);
                        });

const Command sailInto(
    "sail-into THING [within TIME]",
    "Steers with the helm keys into the ring on the water where a thing answers the ship, the middle of its round "
    "trigger, as a player sails into a hut's or a tower's circle; of several, the nearest. Off a shore that holds it, "
    "it sheers off and tries again, and land between it sails round by a way read off the chart.",
    [](Playthrough& play, Arguments& arguments) {
        const Word& name = arguments.Next();
        // Chosen once, from where the ship lies as the word begins; coming nearer to another such
        // thing on the way does not change the target.
        const SceneObject* thing = NearestOf(FindThings(name), PlayerShip().Self().Position());
        if (!thing)
            throw Missing(fmt::format("there is no active '{}'", name.Text));
        const double limit = arguments.Take("within") ? arguments.Duration() : SailLimit;
        // Solid spheres are passed over, since it is the trigger that answers the ship. Should a
        // thing have several trigger spheres, the last one listed is used.
        Ref<SphereCollider> reach;
        for (const Ref<SphereCollider>& sphere : thing->GetAll<SphereCollider>())
            if (sphere->IsTrigger)
                reach = sphere;
        if (!reach)
            throw Failure("it has no ring on the water to sail into");
        // Measured once before setting out, in world space, so the ship makes for the ring where
        // it lay at that moment.
        const Volume ring = reach->WorldVolume();
        // Half the radius brings her well inside and not just to the rim: for a ring of radius 12
        // the sail ends 6 from its middle.
        SailForPlace(play, [&] { return std::optional<Vec3>(ring.Center); }, ring.Radius / 2, limit);
    });

/// The button that hangs over the nearest of the things whose ring holds the ship; throws Missing while none does.
SceneObject& ButtonOver(const Word& name) {
    // The filter runs before the nearest is picked, so a closer thing whose ring does not hold the
    // ship, or whose button is hidden, does not stand in the way of one farther off. It also
    // proves that the interaction and its button exist, which the return below relies on.
    SceneObject* const thing =
        NearestOf(FindThings(name), PlayerShip().Self().Position(), [](const SceneObject& found) {
            const Ref<Interaction> use = GetInteractable(found);
            return use && use->HoldsPlayer() && use->FollowButton && use->FollowButton->Self().IsActiveInScene();
        });
    if (!thing)
        throw Missing(fmt::format("the ship is in the ring of no '{}'", name.Text));
    return GetInteractable(*thing)->FollowButton->Self();
}

const Command clickButtonOf(
    "click-button-of THING [within TIME]",
    "Clicks the button that hangs over a thing whose ring the ship is in, once it is there and uncovered, as a player "
    "taps the cove's own button and not that of a ship passing by; of several such things, the nearest. Waits up to "
    "5 s.",
    [](Playthrough& play, Arguments& arguments) {
        const Word& name = arguments.Next();
        const double limit = arguments.Take("within") ? arguments.Duration() : 5;
        Vec2 place;
        // An empty text tells WaitOut that the wait is over. The spot to click is left in place,
        // so each successful pass refreshes it.
        const auto reach = [&] {
            SceneObject* const button[] = {&ButtonOver(name)};
            place = ClickablePlace(button);
            return std::string();
        };
        play.WaitOut(reach, limit);
        play.MoveMouse(place);
        // Waited for a second time because the button may have shifted or been covered while the
        // mouse moved; the click then goes to the newest spot. Each wait has the full limit to
        // itself, so with the default the two can take up to 10 s together.
        play.WaitOut(reach, limit);
        play.ClickAt(place);
    });

const Command sailOn("sail-on until CONDITION [within TIME]",
                     "Lets the ship run on as she heads, the helm let go, until the condition holds, as a player "
                     "waits for a chapter to begin; and answers on the way what a player sailing on answers: a daily "
                     "quest's reward, a new title, a dabloon found, a second chance paid for, a chest that the "
                     "pirate pass pays.",
                     [](Playthrough& play, Arguments& arguments) {
                         arguments.Expect("until");
                         // Just `until` is taken off here; the condition and any `within` are left
                         // in the arguments for SteerUntil, with SailLimit passed as the limit.
                         SteerUntil(play, arguments, SailLimit, [&] {
                             // A chest is looked for only on a pass that collected no quest
                             // reward, so the two are not both answered in one pass. The frame
                             // comes after either, so the game moves on each time.
                             if (!CollectQuestReward(play))
                                 OpenChestOnShow(play);
                             play.Frame();
                         });
                     });

const Probe markDistance("mark-distance", "How far across the water the nearest mission mark lies from the ship.",
                         [](Arguments&) -> Reading {
                             const std::optional<Vec3> mark = NearestMissionMark();
                             if (!mark)
                                 throw Missing("no mark shows on the map");
                             // Both points are flattened first, so a mark's height above the water
                             // adds nothing to the distance.
                             return DistanceTo(Flat(*mark), Flat(PlayerShip().Self().Position()));
                         });

} // namespace
} // namespace skerrow::playtest
