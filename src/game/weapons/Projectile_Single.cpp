#include "game/weapons/Projectile_Single.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Dumb, Projectile);
REFLECT(Projectile_Single, Projectile_Dumb, FIELDS(HitMultipleTarget));

} // namespace skerrow
