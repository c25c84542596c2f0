#include "game/weapons/Projectile_Single.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Single, Projectile, FIELDS(HitMultipleTarget));

} // namespace skerrow
