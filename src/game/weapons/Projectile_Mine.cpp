#include "game/weapons/Projectile_Mine.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Mine, Projectile_Smart);

} // namespace skerrow
