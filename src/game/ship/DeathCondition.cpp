/*
 * Schedules each configured explosion with a pauseable delay, then plays it from the pool when its
 * time comes.
 */
#include "game/ship/DeathCondition.h"

#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/AttachEffect.h"

namespace skerrow {
namespace {

constexpr float LatestShareOfLifetime = 0.75f;

} // namespace

REFLECT_RECORD(DeathConditionInfo, FIELDS(VFX, Delay, Position, Parent));
REFLECT(DeathCondition, Component, FIELDS(DamageInfo));

// With a lifetime of 4 seconds, a delay of 5 is cut to 3. The entry is captured by copy, as the
// call outlives the loop.
void DeathCondition::PlayVFX(float maxLifetime) {
    for (const DeathConditionInfo& info : DamageInfo)
        if (info.VFX != E_POOL_VFX::NONE)
            InvokePauseable(
                this, [this, info] { Play(info); }, std::min(info.Delay, LatestShareOfLifetime * maxLifetime));
}

void DeathCondition::Play(const DeathConditionInfo& info) const {
    BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    // The place is worked out when the delay ends, so it follows the object's movement until then.
    if (!info.Parent)
        pools.PlayVFX(info.VFX, Self().ToWorld(info.Position));
    else if (const Ref<ParticleEmitter> effect = pools.GetVFX(info.VFX))
        AttachEffect(*effect, *info.Parent);
}

} // namespace skerrow
