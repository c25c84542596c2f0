#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/core/pools/PoolIds.h"

namespace skerrow {

/// One hit, and its chance of being a critical one.
struct DamageHitInfo {
    RECORD(DamageHitInfo);

    int Damage = 0;
    /// Played on a critical hit.
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    float CritChance = 0;
    float CritMultiplier = 1;

    /// Rolls, and on a critical hit multiplies Damage.
    bool DidApplyCrit();
};

} // namespace skerrow
