/*
 * Flies a rocket along a curve and reports how the flight ended. Fire and FireAt both go through
 * Prepare, set Fired and start a HandleFire routine that moves the rocket, one towards a fixed
 * point and one towards a target that may move. Meanwhile OnUpdate watches the height for a
 * splash, and OnTriggerEnter watches for a hull. ThrowHitEvent carries the struck unit, or null
 * for a splash and for a kept rocket's spent arc or lost target. KeepAlive decides whether the
 * rocket is destroyed after a hit or stays for its owner.
 */
#include "game/weapons/VerrinSmartProjectile.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float UnkeptLifetime = 10;
/// A flight at a target runs on past its end, where the arc turns down again.
constexpr float TargetFlightEnd = 1.5f;
constexpr float SplashHeight = 0.05f;
constexpr float SplashVolume = 3;

// Quadratic curve that passes through a and b but is only pulled towards m: with both ends at
// height 0 and m at 4, s = 0.5 gives 2. Past s = 1 it runs on beyond b, and s = 1.5 gives -6
// there.
Vec3 Bezier(Vec3 a, Vec3 m, Vec3 b, float s) {
    const float rest = 1 - s;
    return rest * rest * a + 2 * s * rest * m + s * s * b;
}

} // namespace

REFLECT(VerrinSmartProjectile, Projectile, FIELDS(RotateToPath, Speed, KeepAlive, PositionCurve));

void VerrinSmartProjectile::OnEnable() {
    Fired = false;
    SuccessfulHit = false;
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::LAUNCH_BASIC, 1, {.Position = Self().Position()});
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
}

void VerrinSmartProjectile::Prepare(Vec3 start, int damage, float speedMultiplier, E_GAME_SFX fireSFXIdx,
                                    E_GAME_SFX hitSFXIdx) {
    if (auto* sphere = Self().Get<SphereCollider>())
        sphere->SetEnabled(true);
    Self().SetPosition(start);
    Speed = speedMultiplier;
    SetDamage(damage);
    OnLaunchSFX = fireSFXIdx;
    OnHitSFX = hitSFXIdx;
}

void VerrinSmartProjectile::Fire(Vec3 start, Vec3 end, float height, int damage, float speedMultiplier,
                                 E_GAME_SFX fireSFXIdx, E_GAME_SFX hitSFXIdx) {
    Prepare(start, damage, speedMultiplier, fireSFXIdx, hitSFXIdx);
    Fired = true;
    // The flight to a fixed point has no end of its own, so an unkept rocket gets ten seconds at
    // most.
    if (!KeepAlive)
        DestroyAfter(Self(), UnkeptLifetime);
    StartRoutine(HandleFire(start, end, height));
}

void VerrinSmartProjectile::FireAt(Vec3 start, SceneObject& target, float height, int damage, float speedMultiplier,
                                   E_GAME_SFX fireSFXIdx, E_GAME_SFX hitSFXIdx, float accuracy) {
    Prepare(start, damage, speedMultiplier, fireSFXIdx, hitSFXIdx);
    BrinkoObjectManager::Instance->PlayVFX(OnLaunchVFX, 1, {.Position = Self().Position()});
    Fired = true;
    if (!KeepAlive)
        DestroyAfter(Self(), UnkeptLifetime);
    StartRoutine(HandleFire(Self().Position(), Ref<SceneObject>(&target), accuracy, height));
}

void VerrinSmartProjectile::StoreDefaultSpeedCurve() {
    if (!SpeedCurve)
        SpeedCurve = Curve::Linear({{0, 0.3f}, {0.5f, 1}, {1, 1}});
}

// A refused point leaves the rocket where it was while its progress along the curve goes on.
void VerrinSmartProjectile::MoveAlong(Vec3 point) {
    if (point.y > 0 && GameManager::WATER_CONTROLLER)
        Self().SetPosition(point);
}

// Runs until the projectile ends.
Routine VerrinSmartProjectile::HandleFire(Vec3 start, Vec3 end, float height) {
    StoreDefaultSpeedCurve();
    // Read once, so a later change of Speed does not touch this flight; the flight at a target
    // reads it every frame. A speed of 0.5 reaches the end in two seconds.
    const float speed = Speed;
    for (float s = 0;; s += Time::Delta() * speed) {
        const Vec3 middle{(start.x + end.x) / 2, height, (start.z + end.z) / 2};
        MoveAlong(Bezier(start, middle, end, s));
        co_await NextFrame();
    }
}

Routine VerrinSmartProjectile::HandleFire(Vec3 start, Ref<SceneObject> target, float accuracy, float) {
    StoreDefaultSpeedCurve();
    for (float s = 0; s < TargetFlightEnd; s += Time::Delta() * Speed) {
        if (!target) {
            LoseTarget();
            co_return;
        }
        const Vec3 shape = PositionCurve.Evaluate(s);
        const Vec3 aim = target->Position();
        const Vec3 middle{(start.x + aim.x) / 2, shape.y, (start.z + aim.z) / 2};
        // An accuracy of 1 aims at the target itself; 0.8 shifts the end back by 0.2 of its
        // forward vector. Since the target's position is read each frame, the curve shifts with
        // it.
        const Vec3 point = Bezier(start, middle, aim - target->Forward() * (1 - accuracy), s);
        // The first point equals the start, where there is no direction to face. The turn comes
        // before the move because it needs the old position.
        if (RotateToPath && point != Self().Position())
            Self().SetRotation(Facing(point - Self().Position()));
        MoveAlong(point);
        co_await NextFrame();
    }
    co_await NextFrame();
    // Its arc is spent above the water, where a kept rocket would hang until its owner heard of it.
    if (KeepAlive && Fired)
        ThrowHitEvent(nullptr);
}

// Kept alive, it would otherwise hang in the air with its owner waiting to hear of it.
void VerrinSmartProjectile::LoseTarget() {
    if (KeepAlive)
        ThrowHitEvent(nullptr);
    else
        DoDestroy();
}

void VerrinSmartProjectile::OnUpdate() {
    const Vec3 position = Self().Position();
    // The cast drops the fraction, so times 12.2 and 12.9 share a seed.
    BrinkoObjectManager::Instance->PlayVFX(InAirVFX, 1,
                                           {.Position = position, .Seed = static_cast<std::uint32_t>(Time::Now())});
    if (RotateToPath)
        if (const Ref<Body> body = RigidBodyComponent(); body && body->Velocity != Vec3(0))
            Self().SetRotation(Facing(body->Velocity));
    if (position.y > SplashHeight)
        return;
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1,
                                           {.Position = WithY(position, SplashHeight), .ApplyShape = true});
    BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX, SplashVolume);
    ThrowHitEvent(nullptr);
    if (!KeepAlive)
        DoDestroy();
}

void VerrinSmartProjectile::OnTriggerEnter(Collider& other) {
    if (!Fired || other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    target->Hit(Damage());
    ApplyStatusEffects(target.Get());
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, 1, {.Position = Self().Position()});
    ThrowHitEvent(target.Get());
    if (!KeepAlive)
        DoDestroy();
}

} // namespace skerrow
