#pragma once

#include "game/weapons/Projectile_Dumb.h"

namespace skerrow {

/// A bullet that its firer sends off with a velocity.
// PENDING: its contact and water rules; this stands in until the bullets land.
class Projectile_Single : public Projectile_Dumb {
    REFLECTED(Projectile_Single);

public:
    /// Flies on after a strike.
    bool HitMultipleTarget = false;
};

} // namespace skerrow
