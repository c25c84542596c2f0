#include "game/weapons/beams/Raycast.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(RaycastInfo, FIELDS(CapsuleRadius, Durtation, LookAtSpeed, StartLookAtTarget, LookType, LookTolerance));
REFLECT(Raycast, Projectile);

} // namespace skerrow
