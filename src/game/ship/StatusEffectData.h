#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/core/data/DamageHitInfo.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"

#include <vector>

namespace skerrow {

/// Only DOT, SLOW and STOP act on a target. The other kinds are settings that the weapon carrying them reads for
/// itself; on a target they merely show their effect and mark it.
ENUM(E_STATUS_EFFECT, NONE = -1, DOT, SLOW, STOP, SPLASH, SPREAD, BOUNCE, KNOCKBACK, TARGET_TOWERS, TARGET_SHIPS, STUN,
     BERSERK, CRITICAL_DAMAGE);

/// One thing that a weapon does besides its damage.
struct StatusEffectData {
    RECORD(StatusEffectData);

    StatusEffectData() = default;
    StatusEffectData(E_STATUS_EFFECT effect, int duration, int damagePerSecond)
        : Effect(effect), Duration(duration), DamagePerSecond(damagePerSecond) {}

    E_STATUS_EFFECT Effect = E_STATUS_EFFECT::DOT;
    /// Shown on the target while the effect runs.
    E_POOL_VFX VFX = E_POOL_VFX::NONE;
    /// The label of a DOT's damage numbers.
    E_POOL_LABEL DamageText = E_POOL_LABEL::NONE;
    /// In seconds. An entry without one is never applied to a target.
    int Duration = 0;
    /// A DOT's damage for each tick, whatever the interval.
    int DamagePerSecond = 0;
    float DamageInterval = 1;
    /// The fraction of the top speed that a SLOW takes away.
    float SlowPenalty = 0;
    float Radius = 0;
    /// A SPLASH's damage factor, from the rim (RangeStart) to the centre (RangeEnd).
    FloatRange DamageFalloff{0, 0};
    int BounceTargets = 0;
    float BounceDistance = 0;
    /// Taken off the damage factor at each bounce.
    float DamageReduction = 0;
    float Knockback = 0;
    float PushChance = 0;
    DamageHitInfo CriticalHitInfo;
};

using StatusEffectList = std::vector<StatusEffectData>;

/// How cards present one kind of effect.
struct StatusEffectInfo {
    E_STATUS_EFFECT EffectId;
    std::string Name;
    std::string Description;
    std::string IconName;
};

} // namespace skerrow
