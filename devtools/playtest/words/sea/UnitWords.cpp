/*
 * Gives scripts readings of enemies and of the wanted rating. These are probes that run no frame,
 * so each answers for the moment it is asked. Those on the rating throw while no bounty manager
 * exists, so that a script cannot take its absence for a rating of zero or a chase that is over.
 */
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

// Asked of a thing without a unit component, it throws, so that false can only mean a unit that is
// not aggroed.
const Probe aggroed("aggroed THING", "Whether the unit is awake and fighting.", [](Arguments& arguments) {
    const BrinkoAIEntity* unit = FindThing(arguments.Next()).Get<BrinkoAIEntity>();
    if (!unit)
        throw Failure("it is no unit");
    return unit->IsAggro();
});

const Probe wanted("wanted", "How full the wanted bar is, towards the next stage's threshold.", [](Arguments&) {
    if (!GameManager::BOUNTY_MANAGER)
        throw Missing("there is no wanted rating yet");
    return GameManager::BOUNTY_MANAGER->WantedRating;
});

const Probe stage("wanted-stage", "The last wanted stage whose hunters were cleared.", [](Arguments&) {
    if (!GameManager::BOUNTY_MANAGER)
        throw Missing("there is no wanted rating yet");
    return ToInt(GameManager::BOUNTY_MANAGER->CurrentStage());
});

// The chase is asked of the class, not of the manager's instance, so the check guards no
// dereference here: it keeps this probe missing for as long as the other two are.
const Probe hunted("hunted", "Whether the hunters that the wanted rating called out are still after the ship.",
                   [](Arguments&) {
                       if (!GameManager::BOUNTY_MANAGER)
                           throw Missing("there is no wanted rating yet");
                       return BountyManager::ChaseIsOn();
                   });

const Probe enemiesNear("enemies-near THING DISTANCE",
                        "How many living enemies lie within that distance, across the water, of the nearest such "
                        "thing to the ship.",
                        [](Arguments& arguments) -> Reading {
                            const std::vector<SceneObject*> things = FindThings(arguments.Next());
                            const auto distance = static_cast<float>(arguments.Number());
                            // Of several matches only the one nearest the ship is measured from.
                            // With no match it throws, so zero means that the thing was found with
                            // no living enemy near it.
                            const SceneObject* thing = NearestOf(things, PlayerShip().Self().Position());
                            if (!thing)
                                throw Missing("there is none of them");
                            int near = 0;
                            for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
                                const Vec3 offset = enemy->Self().Position() - thing->Position();
                                // Height is left out and the limit is inclusive: an enemy offset
                                // by 3, 10 and 4 lies at 5, and counts for a distance of 5. A
                                // thing that is itself a living enemy lies at 0 and is counted
                                // too.
                                if (!enemy->IsDead() && std::hypot(offset.x, offset.z) <= distance)
                                    ++near;
                            }
                            return near;
                        });

} // namespace
} // namespace skerrow::playtest
