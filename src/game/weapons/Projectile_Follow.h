#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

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

} // namespace skerrow
