#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/Mission.h"
#include "game/missions/StoryMission.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

#include <set>

namespace skerrow::playtest {
namespace {

/// Seconds without getting nearer after which the ship is taken to be against a shore.
constexpr double StuckAfter = 3;
/// How long it then turns away before it heads for the mark again.
constexpr double SheerOffFor = 2.5;

const Command offerOnly("offer-only ID...",
                        "Lets huts offer only the side missions of these ids, from this launch on; the story's "
                        "chapters stay.",
                        [](Playthrough& play, Arguments& arguments) {
                            std::set<std::string> ids;
                            while (!arguments.AtEnd())
                                ids.insert(arguments.Text());
                            play.OnEveryLaunch([ids] {
                                auto& catalogue = const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions());
                                std::erase_if(catalogue, [&](const Ref<Mission>& mission) {
                                    return !As<StoryMission>(mission) && !ids.contains(mission->ID);
                                });
                            });
                        });

const Probe barges("barges", "How many barges the ship has in tow.",
                   [](Arguments&) -> Reading { return CountOf(Barge::Barges()); });

/// The mission mark nearest to the ship, as the minimap's compass points at it.
std::optional<Vec3> NearestMissionMark(const Ship& ship) {
    std::optional<Vec3> nearest;
    for (const Ref<Waypoint_Mission>& mark : Scene::FindAll<Waypoint_Mission>())
        if (!nearest ||
            DistanceTo(mark->TargetPosition(), ship.Self().Position()) < DistanceTo(*nearest, ship.Self().Position()))
            nearest = mark->TargetPosition();
    return nearest;
}

const Command sailToMark(
    "sail-to-mark DISTANCE",
    "Steers with the helm keys for the nearest mission mark, as a player follows the compass, until the ship is that "
    "near it; off a shore that holds it, it sheers off for a moment and tries again.",
    [](Playthrough& play, Arguments& arguments) {
        const auto distance = static_cast<float>(arguments.Number());
        double sinceNearer = 0, sheeringOff = 0;
        float best = std::numeric_limits<float>::max();
        play.WaitOut(
            [&] {
                const Ship& ship = PlayerShip();
                const std::optional<Vec3> mark = NearestMissionMark(ship);
                if (!mark)
                    throw Failure("no mission mark is on the map");
                const Vec3 offset = Flat(*mark - ship.Self().Position());
                if (Length(offset) <= distance)
                    return std::string();
                if (!GameManager::GameIsPaused()) {
                    if (Length(offset) < best - 0.5f) {
                        best = Length(offset);
                        sinceNearer = 0;
                    } else if ((sinceNearer += Time::PhysicsStep) > StuckAfter) {
                        sheeringOff = SheerOffFor;
                        sinceNearer = 0;
                        best = Length(offset);
                    }
                    if (sheeringOff > 0) {
                        sheeringOff -= Time::PhysicsStep;
                        HoldHelmTowards(play, ship, Vec3(offset.z, 0, -offset.x));
                    } else
                        HoldHelmTowards(play, ship, offset);
                }
                play.Frame();
                return fmt::format("the ship is still {:.1f} from the mark", Length(offset));
            },
            SailLimit * 2);
        LetGoOfTheHelm(play);
    });

} // namespace
} // namespace skerrow::playtest
