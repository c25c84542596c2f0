/*
 * Deals the creatures out to the places around a mission hut once, in random order, and sets each
 * used place turning. The spin sits on the place and not on the creature, so the creature is
 * carried round with it, and it stands still while the game is paused.
 */
#include "game/world/pickups/CollectableCreatureSpawner.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"

#include <algorithm>
#include <deque>

namespace skerrow {

REFLECT_RECORD(CreatureSpawn, FIELDS(CreatureTemplate, CreatureType, RotationSpeed));
REFLECT(CollectableCreatureSpawner, Component, FIELDS(CreatureSpawnData, SpawnTransforms));
REFLECT(ConstantSpin, Component, FIELDS(DegreesPerSecond));

void CollectableCreatureSpawner::OnFirstFrame() {
    // A fresh stream, so that the order leaves the world's draws alone.
    RandomStream shuffle(static_cast<uint64_t>(Random.Bits()) ^ Component::InstanceId());
    std::vector<std::pair<float, const CreatureSpawn*>> keyed;
    for (const CreatureSpawn& spawn : CreatureSpawnData)
        keyed.emplace_back(shuffle.Value(), &spawn);
    // Sorting by the random keys shuffles the list: keys 0.7, 0.2 and 0.5 put the second creature
    // first, then the third, then the first.
    std::ranges::sort(keyed, {}, &std::pair<float, const CreatureSpawn*>::first);
    std::deque<const CreatureSpawn*> queue;
    for (const auto& [key, spawn] : keyed)
        queue.push_back(spawn);

    for (const Ref<SceneObject>& place : SpawnTransforms) {
        // With three creatures and five places the last two places get none; with more creatures
        // than places the rest are not used.
        if (queue.empty())
            break;
        const CreatureSpawn& spawn = *queue.front();
        // Taken off before the check below, so an unset place still uses up its creature.
        queue.pop_front();
        if (!place || !spawn.CreatureTemplate)
            continue;
        SceneObject& holder = place->ChildCount() > 0 ? place->Child(0) : *place;
        SceneObject& creature = SpawnCopy(*spawn.CreatureTemplate, Vec3(0), {}, &holder);
        creature.SetLocalPosition(Vec3(0));
        creature.SetLocalRotation({});
        place->GetOrAdd<ConstantSpin>().DegreesPerSecond = spawn.RotationSpeed;
        if (const auto pickup = TryGetComponentInChildren<CollectableItem_Creature>(*place))
            pickup->CreatureType = spawn.CreatureType;
    }
}

void ConstantSpin::OnUpdate() {
    if (!GameManager::GameIsPaused())
        Self().Rotate({0, DegreesPerSecond * Time::Delta(), 0});
}

} // namespace skerrow
