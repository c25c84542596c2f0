/*
 * Lists the fields of StatusEffectData for reflection; a field added to the struct has to be added
 * here as well to be reflected.
 */
#include "game/ship/StatusEffectData.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(StatusEffectData, FIELDS(Effect, VFX, DamageText, Duration, DamagePerSecond, DamageInterval, SlowPenalty,
                                        Radius, DamageFalloff, BounceTargets, BounceDistance, DamageReduction,
                                        Knockback, PushChance, CriticalHitInfo));

} // namespace skerrow
