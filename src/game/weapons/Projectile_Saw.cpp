/*
 * Registers the blade with reflection, with Direction as its listed field.
 */
#include "game/weapons/Projectile_Saw.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Saw, Projectile, FIELDS(Direction));

} // namespace skerrow
