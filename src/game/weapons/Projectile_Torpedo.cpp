/*
 * Runs torpedoes in two phases: a straight run driven by the body's velocity, then a chase in
 * which Seek turns and moves the object itself. SeekTarget starts both, while Launch alone gives
 * just the straight run. The wake is taken on enabling and let go when the torpedo ends or returns
 * to its pool. An interceptor looks ahead on each update until it finds a ship, then hands itself
 * to SeekTarget.
 */
#include "game/weapons/Projectile_Torpedo.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/Wakes.h"
#include "game/world/props/IDestructable.h"

namespace skerrow {

namespace {

constexpr Vec3 WakeOffset{0, 0.01f, 0};
// Seconds a released wake stays in the scene before it is stashed.
constexpr float WakeFadeTime = 3;

// The look ahead of an interceptor.
constexpr float LookRadius = 0.5f;
// The capsule spans 10 ahead and is then swept 4 further, so with its radius of 0.5 the look
// reaches 14.5.
constexpr float LookLength = 10;
constexpr float LookDistance = 4;
constexpr int MaxSightings = 30;
constexpr float InterceptLifetime = 60;
constexpr float InterceptTurnRate = 2;

} // namespace

REFLECT_RECORD(TorpedoProperties, FIELDS(Lifetime, TimeToActivate, MoveSpeed, RotationSpeed));
REFLECT(Projectile_Torpedo, Projectile_Single, FIELDS(WakeParticle, CurrentSpeed));
REFLECT(InterceptorTorpedo, Projectile_Torpedo, FIELDS(HasFoundTarget));

void Projectile_Torpedo::OnCreate() {
    Projectile_Single::OnCreate();
    GameManager::OnPauseToggled.Add(this, &Projectile_Torpedo::OnPauseToggled);
}

void Projectile_Torpedo::OnPauseToggled(bool paused, int) {
    // A pause stops the body dead, and CurrentSpeed, a full vector with its direction, brings back
    // the same course.
    if (const Ref<Body> body = RigidBodyComponent())
        body->Velocity = paused ? Vec3(0) : CurrentSpeed;
}

void Projectile_Torpedo::OnEnable() {
    Projectile_Single::OnEnable();
    TakeWake();
}

void Projectile_Torpedo::OnDisable() {
    Projectile_Single::OnDisable();
    // With this at zero, a pause that ends while the torpedo is disabled does not set it moving.
    CurrentSpeed = Vec3(0);
    if (const Ref<Body> body = RigidBodyComponent()) {
        body->IsKinematic = true;
        body->Velocity = Vec3(0);
    }
}

void Projectile_Torpedo::TakeWake() {
    // One left from a flight that did not end by bursting.
    ReleaseWake();
    const auto wake = BrinkoObjectManager::Instance->GetWake<WakeController>(E_POOL_WAKE::TORPEDO);
    // The torpedo runs without a wake when the pool gives none.
    if (!wake)
        return;
    WakeParticle = &wake->Self();
    // The local pose is set after the parent, so it counts from the torpedo and replaces whatever
    // the wake had before.
    WakeParticle->SetParent(&Self());
    WakeParticle->SetLocalPosition(WakeOffset);
    WakeParticle->SetLocalRotation({});
    WakeParticle->SetLocalScale(Vec3(1));
    WakeParticle->SetActive(true);
}

void Projectile_Torpedo::ReleaseWake() {
    // The field is emptied first, so a second call does nothing. That matters because both
    // DoDestroy and OnReturningToPool come here.
    const Ref<SceneObject> wake = std::exchange(WakeParticle, nullptr);
    if (!wake)
        return;
    // Freed from the torpedo, the wake can fade where it lies while the torpedo is put away.
    wake->SetParent(nullptr);
    Stash(*wake, WakeFadeTime);
}

// Whatever ends the run, the wake is let go of as it comes back, so that it never piles up on the torpedo.
void Projectile_Torpedo::OnReturningToPool() {
    Projectile_Single::OnReturningToPool();
    ReleaseWake();
}

void Projectile_Torpedo::Launch(float moveSpeed) {
    const Ref<Body> body = RigidBodyComponent();
    if (!body)
        return;
    // OnDisable leaves the body kinematic, so this has to be undone before a velocity can carry
    // it.
    body->IsKinematic = false;
    CurrentSpeed = Self().Forward() * moveSpeed;
    body->Velocity = CurrentSpeed;
}

void Projectile_Torpedo::SeekTarget(TorpedoProperties properties) {
    StartRoutine(Seek(std::move(properties)));
}

// Taken by value, so the routine owns the properties across its waits; a reference could outlive
// the caller's object.
Routine Projectile_Torpedo::Seek(TorpedoProperties properties) {
    Launch(properties.MoveSpeed);
    co_await Seconds(properties.TimeToActivate);
    // From here the loop moves the torpedo by hand, and a velocity left on the body would work
    // against that.
    if (const Ref<Body> body = RigidBodyComponent()) {
        body->IsKinematic = true;
        body->Velocity = Vec3(0);
    }
    // It grows once a pass, and a pause is waited out within one pass, so pausing does not use up
    // the chase.
    for (float seeking = 0;; seeking += Time::Delta()) {
        const Ref<IDamageable>& target = properties.TargetToSeek;
        if (!Self().IsActiveInScene() || !target || seeking > properties.Lifetime) {
            // A torpedo switched off in mid-chase, with its target still there and time left, ends
            // the routine without a burst.
            if (seeking >= properties.Lifetime || !target)
                Burst();
            co_return;
        }
        co_await GameManager::WhilePaused();
        // Checked again because the target may have gone during the wait above.
        if (target && target->Health() > 0) {
            // Flattened, so the torpedo neither dives nor climbs after its target. Straight above
            // or below it the heading is zero and gives no direction to face, so the turn is
            // skipped.
            const Vec3 heading = Flat(target->GetDamageTargetPosition() - Self().Position());
            if (heading != Vec3(0))
                Self().SetRotation(Slerp(Self().Rotation(), Facing(heading), Time::Delta() * properties.RotationSpeed));
            Self().Move(Self().Forward() * properties.MoveSpeed * Time::Delta());
        } else {
            // Its prey is dead: it bursts on the next frame.
            seeking = 2 * properties.Lifetime;
        }
        co_await NextFrame();
    }
}

void Projectile_Torpedo::Burst() {
    // A burst is sound and effect without damage; hurting a hull is left to OnTriggerEnter.
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
    DoDestroy();
}

void Projectile_Torpedo::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        // This replaces the bullet's contact rules: HitMultipleTarget is not asked, and the first
        // valid hull ends the run.
        target->Hit(Damage());
        ApplyStatusEffects(target.Get());
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
        target->PlayFollowVFX(OnHitVFX, Self().Position(), Self().Rotation());
        ThrowHitEvent(target.Get());
    } else {
        // A destructable prop is killed whatever its layer. Other things stop the torpedo only on
        // the static obstacle layer, and the rest it passes.
        if (IDestructable* prop = other.Self().Get<IDestructable>())
            prop->Kill();
        else if (other.Self().Layer() != LAYER_STATIC_OBSTACLES)
            return;
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
    }
    DoDestroy();
}

void Projectile_Torpedo::DoDestroy() {
    Fired = false;
    ReleaseInAirEffect();
    ReleaseWake();
    // Burst raises no event of its own, so its listeners hear of the end through this one.
    ThrowHitEvent(nullptr);
    // A torpedo that carries no PoolObject has no pool to go back to and is destroyed.
    if (Self().Get<PoolObject>())
        Stash(this);
    else
        Destroy(Self());
}

void InterceptorTorpedo::OnUpdate() {
    // The sea is tested first, also while paused and during a chase, and a torpedo that has just
    // ended must not look for a target.
    if (SinkBelowSurface() || GameManager::GameIsPaused() || HasFoundTarget)
        return;
    LookAhead();
}

void InterceptorTorpedo::LookAhead() {
    Targets.clear();
    const Vec3 from = Self().Position();
    const Vec3 ahead = Self().Forward();
    for (const CastHit& hit : Physics::CastCapsuleAll(from, from + ahead * LookLength, LookRadius, ahead, LookDistance,
                                                      ENEMY_LAYER_MASK, MaxSightings, Triggers::Ignore)) {
        const Ref<IDamageable> unit = hit.Collider->IsTrigger ? nullptr : GetDamageable(*hit.Collider);
        // A ship with several colliders can turn up in several hits, but is listed once.
        if (unit && unit->Health() > 0 && unit->IsTargetable() && unit->GetTargetType() == E_TARGETABLE_TYPE::SHIP &&
            !Contains(Targets, unit))
            Targets.push_back(unit);
    }
    const Ref<IDamageable>* best = nullptr;
    // Lower than the dot of two unit vectors can be, so the first candidate is taken. A ship dead
    // ahead scores 1 and one 60 degrees off 0.5: the best aligned wins, not the nearest.
    float bestDot = -2;
    for (const Ref<IDamageable>& unit : Targets)
        if (const float dot = Dot(ahead, DirectionToFlat(from, unit->GetDamageTargetPosition())); dot > bestDot) {
            bestDot = dot;
            best = &unit;
        }
    if (!best)
        return;
    // Stops further looks, so that one chase is started.
    HasFoundTarget = true;
    const Ref<Body> body = RigidBodyComponent();
    // With no time to activate, the chase starts without a straight run and keeps the speed the
    // torpedo has now.
    SeekTarget({.TargetToSeek = *best,
                .Lifetime = InterceptLifetime,
                .TimeToActivate = 0,
                .MoveSpeed = body ? Length(body->Velocity) : 0,
                .RotationSpeed = InterceptTurnRate});
}

void InterceptorTorpedo::OnDisable() {
    Projectile_Torpedo::OnDisable();
    // Left set, it would keep a reused torpedo from ever looking ahead.
    HasFoundTarget = false;
    Targets.clear();
}

} // namespace skerrow
