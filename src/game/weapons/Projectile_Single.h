#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A shot that its user moves, which deals its damage to what it touches.
// PENDING: its flight, its contacts and its hit.
class Projectile_Single : public Projectile {
    REFLECTED(Projectile_Single);

public:
    /// Flies on after a hit. Cleared whenever it is switched off.
    bool HitMultipleTarget = false;

protected:
    void OnDisable() override {
        Projectile::OnDisable();
        HitMultipleTarget = false;
    }
};

} // namespace skerrow
