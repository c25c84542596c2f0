/*
 * Registers the proximity charge with reflection as a Projectile, listing no fields.
 */
#include "game/weapons/Projectile_Proximity.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Proximity, Projectile);

} // namespace skerrow
