#include "game/weapons/WheelOfDeath.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(WheelOfDeath, Projectile_Particle, FIELDS(StartTransform, TargetToFollow, ChaseSpeed));

} // namespace skerrow
