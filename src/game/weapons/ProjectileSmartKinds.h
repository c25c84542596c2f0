#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A smart projectile that follows its target in flight.
// PENDING: its follow flight; this stands in until the smart kinds land.
class Projectile_Follow : public Projectile_Smart {
    REFLECTED(Projectile_Follow);
};

} // namespace skerrow
