#include "game/weapons/Projectile_TechMissile.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_TechMissile, Projectile);

} // namespace skerrow
