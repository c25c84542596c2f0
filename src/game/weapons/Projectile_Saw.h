#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A spinning blade mounted on a hull.
// PENDING: the spin and the cut.
class Projectile_Saw : public Projectile {
    REFLECTED(Projectile_Saw);

public:
    /// +1 or -1: which way it spins.
    int Direction = 1;
};

} // namespace skerrow
