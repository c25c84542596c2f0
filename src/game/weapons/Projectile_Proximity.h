#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A charge that goes off when something of the other side comes near.
// PENDING: its trigger and its blast.
class Projectile_Proximity : public Projectile {
    REFLECTED(Projectile_Proximity);
};

} // namespace skerrow
