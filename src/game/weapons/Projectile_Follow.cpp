#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"

namespace skerrow {

namespace {

/// How far ahead of where the chase ends the shell comes down, and how deep it aims.
constexpr float DiveReach = 5;
constexpr float DiveDepth = -0.5f;

} // namespace

REFLECT(Projectile_Follow, Projectile_Smart, FIELDS(RotationSpeed));

void Projectile_Follow::SetRotationInfo(bool rotToPath, float rotSpeed) {
    RotateToPath = rotToPath;
    RotationSpeed = rotSpeed;
}

void Projectile_Follow::StartFollow(Vec3 start, IDamageable* target, float height, float speedMultiplier,
                                    float timeFactor, float stopHoming) {
    Target = target;
    StartRoutine(Follow(start, height, speedMultiplier, timeFactor, stopHoming));
}

void Projectile_Follow::MoveTo(Vec3 next, std::optional<float> turnRate) {
    if (RotateToPath && next != Self().Position()) {
        const Quat along = Facing(next - Self().Position());
        Self().SetRotation(turnRate ? Lerp(Self().Rotation(), along, *turnRate) : along);
    }
    Self().SetPosition(next);
}

Routine Projectile_Follow::Follow(Vec3 start, float height, float speedMultiplier, float timeFactor, float stopHoming) {
    Fired = true;
    const Vec3 rise = Self().Position() + Self().Forward() * height + Axis::Up * height;
    if (RotateToPath)
        Self().SetRotation(Facing(rise - Self().Position()));

    const float riseTime = height * timeFactor;
    for (float t = 0; t < riseTime; t += Time::Delta() * speedMultiplier) {
        MoveTo(Lerp(start, rise, Clamp01(t / riseTime)), std::nullopt);
        co_await NextFrame();
    }

    // Without a target it dives at once.
    if (Target) {
        const Vec3 anchor = Self().Position();
        // Timed by the whole way to the target, heights included: from the top of its rise the shell may stand
        // almost over a ship below.
        const float chaseTime = Distance(anchor, Target->GetTransform().Position()) * timeFactor;
        for (float t = 0; Target && t < chaseTime && t / chaseTime <= stopHoming;
             t += Time::Delta() * speedMultiplier) {
            MoveTo(Lerp(anchor, Target->GetDamageTargetPosition(), Clamp01(t / chaseTime)),
                   Time::Delta() * RotationSpeed);
            co_await NextFrame();
        }
    }

    const Vec3 anchor = Self().Position();
    const Vec3 dive{anchor.x + Self().Forward().x * DiveReach, DiveDepth, anchor.z + Self().Forward().z * DiveReach};
    for (float t = 0; t < timeFactor; t += Time::Delta() * speedMultiplier) {
        Self().SetPosition(Lerp(anchor, dive, Clamp01(t / timeFactor)));
        co_await NextFrame();
    }
}

} // namespace skerrow
