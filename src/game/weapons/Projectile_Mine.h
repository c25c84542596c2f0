#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A mine, thrown as any arcing shot is, that lies afloat until a hull touches it.
// PENDING: its float and its blast.
class Projectile_Mine : public Projectile_Smart {
    REFLECTED(Projectile_Mine);
};

} // namespace skerrow
