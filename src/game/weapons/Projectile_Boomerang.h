#pragma once

#include "game/core/data/TimedActions.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

class BrinkoSpacialSound;

/// A thrown blade that steers itself at one target and strikes it several times, passing through and wheeling round
/// between strikes, with a whirring sound that rides along.
class Projectile_Boomerang : public Projectile_Smart {
    REFLECTED(Projectile_Boomerang);

public:
    E_POOL_SPATIAL_SOUND SpacialSound = E_POOL_SPATIAL_SOUND::NONE;
    /// Off for a second after each strike, so that it flies on through the target.
    bool CanRotateTowardsTarget = true;
    int NumHits = 3;
    Ref<BrinkoSpacialSound> SpacialSoundComp;
    TimedAction FollowTargetEvent;

    Projectile_Boomerang() { ParticleFollow = true; }

    int CurrentNumHits() const { return HitsLeft; }
    float TimeBeforeStash() const override { return 10; }

    /// Steers it at the target every hundredth of an unpaused second, until its strikes are spent or the target dies.
    void FollowTarget(IDamageable* target, float moveSpeed, float rotationSpeed);

    void ThrowHitEvent(IDamageable* hitEnt) override;
    void DoDestroy() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStashed() override { HitsLeft = 0; }

    /// The common strike without handing over the trail, which stays until the last strike.
    void StrikeAndReport(IDamageable& target);

private:
    void Steer(Ref<IDamageable> target, float moveSpeed, float rotationSpeed);
    void StopSteering();
    void LookAway();
    void LookAgain();
    void ReturnSound();
    void Silence();

    int HitsLeft = 0;
};

/// A whirlwind that flies like a boomerang and shoves aside whatever it strikes. Props are beneath its notice.
class Projectile_Tornado : public Projectile_Boomerang {
    REFLECTED(Projectile_Tornado);

public:
    float TimeBeforeStash() const override { return 8; }

    void OnTriggerEnter(Collider& other) override;
};

} // namespace skerrow
