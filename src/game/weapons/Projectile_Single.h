#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A projectile that only flies as whoever fired it moves it.
// PENDING: its own disable steps.
class Projectile_Dumb : public Projectile {
    REFLECTED(Projectile_Dumb);
};

/// A straight bullet with a body of its own.
// PENDING: the flight and the hit.
class Projectile_Single : public Projectile_Dumb {
    REFLECTED(Projectile_Single);

public:
    /// It passes through and may hit several.
    bool HitMultipleTarget = false;
};

} // namespace skerrow
