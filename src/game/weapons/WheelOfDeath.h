#pragma once

#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

/// A spiked wheel that rises off its carrier, chases the player's ship and comes home.
// PENDING: the rise, the chase and the return.
class WheelOfDeath : public Projectile_Particle {
    REFLECTED(WheelOfDeath);

public:
    /// Its home on the carrier.
    Ref<SceneObject> StartTransform;
    Ref<IDamageable> TargetToFollow;
    float ChaseSpeed = 3;

    void FireWeapon(float /*delay*/) {}
    void MoveUpAndReturnHome(float /*height*/, float /*moveTime*/, float /*hangTime*/) {}
    void FollowPlayer() {}
};

} // namespace skerrow
