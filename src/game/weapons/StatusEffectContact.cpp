#include "game/weapons/StatusEffectContact.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(StatusEffectHitData, FIELDS(Damage, EffectsToGive, Lifetime));
REFLECT(GiveStatusEffectOnHit, Component, FIELDS(HitData));
REFLECT(GiveStatusEffectOnTouch, Component, FIELDS(EffectsToGive, Lifetime));
REFLECT(SpreadOnContact, Component);

} // namespace skerrow
