#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A thrown blade that chases one target and may strike it more than once.
// PENDING: the chase and the strikes.
class Projectile_Boomerang : public Projectile_Smart {
    REFLECTED(Projectile_Boomerang);

public:
    /// The whirr that flies with it.
    E_POOL_SPATIAL_SOUND SpacialSound = E_POOL_SPATIAL_SOUND::NONE;

    void FollowTarget(IDamageable* /*target*/, float /*moveSpeed*/, float /*rotationSpeed*/) {}
};

} // namespace skerrow
