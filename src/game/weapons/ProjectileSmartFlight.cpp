#include "game/weapons/ProjectileSmart.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Volume.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {

namespace {

// A shot that starts on the surface would count as sunk.
constexpr float LowStart = 0.05f;
constexpr float RaisedStart = 0.08f;
constexpr float TurnRate = 20;

} // namespace

Projectile_Smart::Arc::Arc(Vec3 start, float height, float travelTime, float accuracy)
    : Start(start.y <= LowStart ? WithY(start, RaisedStart) : start),
      Scatter(Flat(Random.InsideSphere()) * (1 - accuracy)), Height(height), Duration(travelTime) {}

void Projectile_Smart::Arc::AimAt(Vec3 point, bool mirrored) {
    if (mirrored) {
        Height = point.y;
        Duration *= 2;
        point = Flat(point + HeadingTo(Start, point));
    }
    // The flight adds the scatter again, so a lob strays twice as far as a homing shot.
    Aim = point + Scatter;
}

void Projectile_Smart::Arc::Follow(IDamageable* target) {
    IsFollowing = true;
    Target = target;
    if (target)
        Aim = target->GetDamageTargetPosition();
}

void Projectile_Smart::Arc::UseHeightCurve() {
    if (Duration <= 0)
        return;
    const float half = Duration / 2;
    const float climb = (Height - Start.y) / half;
    const float dive = (Aim.y - Height) / half;
    HeightCurve = Curve{{{0, Start.y, climb, climb}, {half, Height}, {Duration, Aim.y, dive, dive}}};
}

Vec3 Projectile_Smart::Arc::PositionAt(float time) const {
    const Vec3 overWater = Lerp(Start, Aim + Scatter, time / Duration);
    if (HeightCurve)
        return WithY(overWater, HeightCurve->Evaluate(time));
    const float headStart = Start.y / 2;
    return WithY(overWater, Height * std::sin(Pi * (time + headStart) / (Duration + headStart)));
}

bool Projectile_Smart::PrepareLaunch(Vec3 start) {
    if (!Self().IsActiveInScene())
        return false;
    if (SphereColliderComp)
        SphereColliderComp->SetEnabled(true);
    Self().SetPosition(start);
    BrinkoObjectManager::Instance->PlayVFX(OnLaunchVFX, start);
    return true;
}

void Projectile_Smart::FireAtTargetSinWave(bool shouldMirrorArc, Vec3 start, Vec3 target, float height,
                                           float travelTime, float accuracy) {
    if (PrepareLaunch(start))
        Flight = StartRoutine(HandleFireSinWave(shouldMirrorArc, {start, height, travelTime, accuracy}, target));
}

void Projectile_Smart::FireAtTargetAnimCurve(bool shouldMirrorArc, Vec3 start, Vec3 target, float height,
                                             float travelTime, float accuracy) {
    if (PrepareLaunch(start))
        Flight = StartRoutine(HandleFireAnimCurve(shouldMirrorArc, {start, height, travelTime, accuracy}, target));
}

void Projectile_Smart::FollowTargetSinWave(Vec3 start, IDamageable* target, float height, float travelTime,
                                           float accuracy) {
    if (PrepareLaunch(start))
        Flight = StartRoutine(HandleFollowTargetSinWave({start, height, travelTime, accuracy}, target));
}

void Projectile_Smart::FollowTargetAnimCurve(Vec3 start, IDamageable* target, float height, float travelTime,
                                             float accuracy) {
    if (PrepareLaunch(start))
        Flight = StartRoutine(HandleFollowTargetAnimCurve({start, height, travelTime, accuracy}, target));
}

Routine Projectile_Smart::HandleFireSinWave(bool shouldMirrorArc, Arc arc, Vec3 target) {
    arc.AimAt(target, shouldMirrorArc);
    return Fly(std::move(arc));
}

Routine Projectile_Smart::HandleFireAnimCurve(bool shouldMirrorArc, Arc arc, Vec3 target) {
    arc.AimAt(target, shouldMirrorArc);
    arc.UseHeightCurve();
    return Fly(std::move(arc));
}

Routine Projectile_Smart::HandleFollowTargetSinWave(Arc arc, Ref<IDamageable> target) {
    arc.Follow(target.Get());
    return Fly(std::move(arc));
}

Routine Projectile_Smart::HandleFollowTargetAnimCurve(Arc arc, Ref<IDamageable> target) {
    arc.Follow(target.Get());
    arc.UseHeightCurve();
    return Fly(std::move(arc));
}

Routine Projectile_Smart::Fly(Arc arc) {
    for (float time = 0; time < arc.Duration;) {
        co_await GameManager::WhilePaused();
        if (arc.IsFollowing) {
            if (!arc.Target) {
                if (!KeepAlive)
                    DoDestroy();
                co_return;
            }
            arc.Aim = arc.Target->GetDamageTargetPosition();
        }
        const Vec3 next = arc.PositionAt(time);
        Turn(next, arc.Aim, time > 0);
        Self().SetPosition(next);
        time += Time::Delta();
        co_await NextFrame();
    }
    if (arc.Duration > 0 && !SweepLastStretch(arc))
        co_return;
    OnEndArc();
}

bool Projectile_Smart::SweepLastStretch(Arc& arc) {
    if (arc.IsFollowing && arc.Target)
        arc.Aim = arc.Target->GetDamageTargetPosition();
    const Vec3 from = Self().Position();
    const Vec3 end = arc.PositionAt(arc.Duration);
    const Vec3 toEnd = end - from;
    const float length = Length(toEnd);
    // The physics meets the shot only where each frame leaves it, and a long frame can leave it well short of its
    // mark, above the hull that it was coming down on: the last stretch strikes what it passes through on the way.
    if (Fired && SphereColliderComp && SphereColliderComp->IsEnabled() && length > 0) {
        const Volume shape = SphereColliderComp->WorldVolume();
        for (const CastHit& hit :
             Physics::CastSphereAll(shape.Center, shape.Radius, toEnd, length,
                                    LayerMatrix::Get().Meeting(Self().Layer()), Physics::NoLimit, Triggers::Ignore)) {
            // A step finds what touches where the bodies stood as it began, so a hull that sailed onto the shot in
            // the frame's last step has not met it yet. A shot that has struck already passes these by, since what
            // it is in may be what it struck.
            if (hit.Distance <= 0 && SuccessfulHit)
                continue;
            Self().SetPosition(from + toEnd * (hit.Distance / length));
            OnTriggerEnter(*hit.Collider);
            if (!Flight || !Fired)
                return false;
        }
    }
    Self().SetPosition(end);
    return true;
}

void Projectile_Smart::Turn(Vec3 nextPosition, Vec3 aim, bool hasMoved) {
    Vec3 direction{0};
    if (RotateToPath && hasMoved)
        direction = HeadingTo(Self(), nextPosition);
    else if (RotateToTarget)
        direction = Flat(HeadingTo(Self(), aim));
    if (direction != Vec3(0))
        Self().SetRotation(Slerp(Self().Rotation(), Facing(direction), Time::Delta() * TurnRate));
}

} // namespace skerrow
