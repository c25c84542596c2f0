#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A projectile with no flight of its own: its firer moves it.
// PENDING: the bullets' bodies; this stands in until they land.
class Projectile_Dumb : public Projectile {
    REFLECTED(Projectile_Dumb);
};

} // namespace skerrow
