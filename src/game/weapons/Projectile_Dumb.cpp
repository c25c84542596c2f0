/*
 * Registers Projectile_Dumb with reflection as a Projectile, adding no behaviour.
 */
#include "game/weapons/Projectile_Dumb.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Dumb, Projectile);

} // namespace skerrow
