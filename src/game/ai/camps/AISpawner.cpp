/*
 * Spawns a helper crab under the spawner, lifts it to the surface over TimeToRiseUp and then
 * activates it. SpawnAI prepares the unit with its colliders off and hands it to AIRiseUp, which
 * turns them on again at the end.
 */
#include "game/ai/camps/AISpawner.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/core/helpers/VectorExtensions.h"

namespace skerrow {
namespace {

constexpr Vec3 BelowTheSurface{0, -1, 0};

} // namespace

REFLECT(AISpawner, Component, FIELDS(TimeToRiseUp, ParticleSystemComponent), OPERATIONS(SpawnHelper));

BrinkoAIEntity* AISpawner::SpawnAI() {
    const Ref<BrinkoAIEntity> unit = BrinkoEntitySpawner::SpawnEntity<BrinkoAIEntity>(E_POOL_ENTITY::CRAB_HELPER);
    if (!unit)
        return nullptr;
    unit->Self().SetParent(&Self());
    unit->Self().SetLocalPosition(BelowTheSurface);
    unit->ToggleColliders(false);
    unit->Self().SetActive(true);
    if (ParticleSystemComponent)
        ParticleSystemComponent->Play();
    StartRoutine(AIRiseUp(unit));
    return unit.Get();
}

// Holds a Ref across frames, so a helper that is destroyed on the way up is noticed and ends the
// rise.
Routine AISpawner::AIRiseUp(Ref<BrinkoAIEntity> entity) {
    const Vec3 start = entity->Self().Position();
    const Vec3 end = WithY(start, 0);
    for (float t = 0; t < TimeToRiseUp && entity; t += Time::Delta()) {
        // From a height of -1 and with a TimeToRiseUp of 1, the helper is at -0.75 after a quarter
        // of a second.
        entity->Self().SetPosition(start + (end - start) * Clamp01(t / TimeToRiseUp));
        co_await NextFrame();
    }
    // Even a rise that takes no time lets the helper go only on the next frame.
    if (TimeToRiseUp <= 0)
        co_await NextFrame();
    if (!entity)
        co_return;
    entity->Self().SetParent(nullptr);
    // The loop can end just short of the surface, so the helper is placed once more, at the
    // spawner's present position rather than the one where the rise began.
    entity->Self().SetPosition(Flat(Self().Position()));
    entity->ToggleColliders(true);
    entity->Activate();
}

} // namespace skerrow
