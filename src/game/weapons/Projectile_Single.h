#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A bullet with a collider of its own, which deals its damage once to each unit of the other side that it touches.
// PENDING: its flight, and the sounds and effects of its hits.
class Projectile_Single : public Projectile {
    REFLECTED(Projectile_Single);

public:
    /// Otherwise its collider is switched off by its first hit.
    bool HitMultipleTarget = false;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnDisable() override;

private:
    std::vector<ObjectId> Struck;
};

} // namespace skerrow
