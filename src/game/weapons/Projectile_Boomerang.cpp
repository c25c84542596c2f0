#include "game/weapons/Projectile_Boomerang.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Boomerang, Projectile_Smart, FIELDS(SpacialSound));

} // namespace skerrow
