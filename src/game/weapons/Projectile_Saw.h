#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A blade on an arm that turns once about its parent and cuts what it touches.
// PENDING: its turn and its cuts.
class Projectile_Saw : public Projectile {
    REFLECTED(Projectile_Saw);

public:
    /// +1 turns clockwise seen from above, -1 the other way.
    float Direction = 1;
};

} // namespace skerrow
