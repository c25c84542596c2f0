#pragma once

#include "game/core/data/TimedActions.h"
#include "game/weapons/ProjectileSmart.h"

// The shots that fly like any lobbed shot but steer, stick, float or sweep on in their own way.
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

/// A homing shell: it climbs away from the gun, chases its target for part of the way and then dives into the sea
/// ahead of it, striking whatever it meets on the way down.
class Projectile_Follow : public Projectile_Smart {
    REFLECTED(Projectile_Follow);

public:
    Ref<IDamageable> Target;
    /// How fast it turns while it chases.
    float RotationSpeed = 1;

    Projectile_Follow() { ParticleFollow = true; }

    void SetRotationInfo(bool rotToPath, float rotSpeed);
    /// The firer has placed it at the start already. The chase stops at that fraction of its time, or when the target
    /// is gone, and the shell dives.
    void StartFollow(Vec3 start, IDamageable* target, float height, float speedMultiplier, float timeFactor,
                     float stopHoming);

private:
    Routine Follow(Vec3 start, float height, float speedMultiplier, float timeFactor, float stopHoming);
    void MoveTo(Vec3 next, std::optional<float> turnRate);
};

/// A harpoon that remembers the body it has struck, for its firer to winch.
class Projectile_Harpoon : public Projectile_Smart {
    REFLECTED(Projectile_Harpoon);

public:
    Projectile_Harpoon() { ParticleFollow = true; }

    float TimeBeforeStash() const override { return 30; }
    /// Read by the firer when it hears of the hit; forgotten whenever the harpoon is put away.
    Ref<Body> HitTarget() const { return Struck; }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnDisable() override;

private:
    Ref<Body> Struck;
};

/// A mine that is lobbed onto the water and then floats there as a solid buoy, drifting where ships shove it, until
/// one sets it off.
class Projectile_Mine : public Projectile_Smart {
    REFLECTED(Projectile_Mine);

public:
    Projectile_Mine() { ParticleFollow = true; }

    float TimeBeforeStash() const override { return 30; }
    /// A mine goes off once, kept alive or not, and reports nothing when it is put away.
    void DoDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnDisable() override;
    /// Comes to rest afloat, without a report.
    void OnEndArc() override;

private:
    void GoOff(Collider& other);
    void LetGoOfTrail();
};

/// A weighted net that sweeps through ships, snaring each it crosses, and is stopped only by a tower.
class Projectile_Net : public Projectile_Smart {
    REFLECTED(Projectile_Net);

public:
    Projectile_Net() { ParticleFollow = true; }

    void OnTriggerEnter(Collider& other) override;
};

/// A charge that clings to whatever it strikes and says so; its firer decides what happens next, and ends it. A stuck
/// charge rides along with what it clings to and is never put away by its timer.
class Projectile_Sticky : public Projectile_Smart {
    REFLECTED(Projectile_Sticky);

public:
    Projectile_Sticky() { ParticleFollow = true; }

    bool IsStuck() const { return SuccessfulHit; }

    void DoDestroy() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnUpdate() override;
    void OnEndArc() override;

private:
    void StickTo(Collider& other);
    void SplashDown();
};

} // namespace skerrow
