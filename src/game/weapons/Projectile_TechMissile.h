#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A homing missile that weaves up and down and side to side on its way.
// PENDING: the flight and the lock-on.
class Projectile_TechMissile : public Projectile {
    REFLECTED(Projectile_TechMissile);

public:
    void LaunchMissile(IDamageable* /*target*/, float /*turnSpeed*/, float /*moveSpeed*/, float /*verticalFreq*/,
                       float /*verticalOffset*/, float /*lateralFreq*/, float /*lateralOffset*/, float /*distance*/) {}
};

} // namespace skerrow
