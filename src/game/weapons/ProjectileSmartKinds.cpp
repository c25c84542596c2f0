/*
 * Registers Projectile_Follow with the reflection system as a Projectile_Smart, listing no fields.
 */
#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Follow, Projectile_Smart);

} // namespace skerrow
