#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// How a ray turns after its target: never, while its muzzle faces it, or always.
ENUM(E_RAYCAST_LOOK_TYPE, STRAIGHT, RESTRICTED, FREE);

/// How a ray sweeps and how long it hits.
struct RaycastInfo {
    RECORD(RaycastInfo);

    float CapsuleRadius = 0;
    /// Seconds of hitting.
    float Durtation = 0;
    float LookAtSpeed = 0;
    bool StartLookAtTarget = false;
    E_RAYCAST_LOOK_TYPE LookType = E_RAYCAST_LOOK_TYPE::STRAIGHT;
    /// The cosine that a RESTRICTED ray's muzzle must keep towards its target.
    float LookTolerance = 0;
};

/// A ray from its muzzle that hits every damageable along it once a second.
// PENDING: the sweep and its hits.
class Raycast : public Projectile {
    REFLECTED(Raycast);

public:
    void StartRaycast(IDamageable* /*owner*/, IDamageable* /*target*/, const RaycastInfo& /*config*/) {}
};

} // namespace skerrow
