#include "game/weapons/beams/Projectile_Beam.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Projectile_Beam, Projectile);

} // namespace skerrow
