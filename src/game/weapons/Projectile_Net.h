#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A weighted net that sweeps through ships, snaring each it crosses, and is stopped only by a tower.
class Projectile_Net : public Projectile_Smart {
    REFLECTED(Projectile_Net);

public:
    Projectile_Net() { ParticleFollow = true; }

    void OnTriggerEnter(Collider& other) override;
};

} // namespace skerrow
