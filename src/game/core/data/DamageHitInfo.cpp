/*
 * Rolls for a critical hit and multiplies the stored Damage in place, so successes add up: 10 at a
 * multiplier of 2 becomes 20, then 40.
 */
#include "game/core/data/DamageHitInfo.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(DamageHitInfo, FIELDS(Damage, OnHitVFX, CritChance, CritMultiplier));

bool DamageHitInfo::DidApplyCrit() {
    if (CritChance <= 0 || Random.Value() >= CritChance)
        return false;
    Damage = RoundToInt(CritMultiplier * static_cast<float>(Damage));
    return true;
}

} // namespace skerrow
