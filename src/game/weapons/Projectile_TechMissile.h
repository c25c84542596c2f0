#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A rocket that weaves at its target: while far off it aims a quarter of the way there, shaken by two waves, and
/// close in it turns hard straight at it. Its firer marks the target with a lock-on effect, which a hit takes away.
class Projectile_TechMissile : public Projectile {
    REFLECTED(Projectile_TechMissile);

public:
    Ref<IDamageable> Target;
    /// The point aimed at in the last frame.
    Vec3 TargetPos{0};

    void LaunchMissile(IDamageable* target, float turnSpeed, float moveSpeed, float verticalFreq, float verticalOffset,
                       float lateralFreq, float lateralOffset, float distance);
    /// Puts away every lock-on effect under the damageable.
    static void RemoveRadarLockOnParticle(IDamageable* damageable);

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnUpdate() override;

private:
    struct Weave {
        float TurnSpeed, MoveSpeed, VerticalFreq, VerticalOffset, LateralFreq, LateralOffset, Distance;
    };

    Routine Fly(Weave weave);
    /// Where it aims this frame, and how far it may turn.
    std::pair<Vec3, float> AimPoint(const IDamageable& target, const Weave& weave) const;
};

} // namespace skerrow
