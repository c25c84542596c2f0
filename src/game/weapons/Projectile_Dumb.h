#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A projectile that only flies as physics moves it.
class Projectile_Dumb : public Projectile {
    REFLECTED(Projectile_Dumb);
};

} // namespace skerrow
