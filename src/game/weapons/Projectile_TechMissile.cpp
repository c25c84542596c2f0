/*
 * Steers a rocket by rewriting its body's velocity each frame. LaunchMissile stores the target,
 * readies the body and starts Fly, which after a short straight run asks AimPoint for a point and
 * a turn limit and turns the rocket towards it. A contact or the sea ends the flight, and both
 * also clear the lock-on effects from the target.
 */
#include "game/weapons/Projectile_TechMissile.h"

#include "engine/particles/ParticleEmitter.h"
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

// Seconds flown on the launch heading before steering begins.
constexpr float StraightStart = 0.25f;
/// Far off it aims this share of the way back from the target towards itself.
constexpr float FarAimShare = 0.75f;
constexpr float FarLowestHeight = 0.25f;
// Takes the place of the weave's TurnSpeed once the target is within the weave's Distance.
constexpr float CloseTurnLimit = 30;
/// Close in it aims at the target itself, but never below the sea.
constexpr float CloseLowestHeight = 0;
constexpr float SunkHeight = -0.015f;
constexpr float SplashHeight = 0.05f;
constexpr float SplashVolume = 3;
constexpr const char* LockOnTag = "Radar_Locked_On";

} // namespace

REFLECT(Projectile_TechMissile, Projectile, FIELDS(TargetPos));

void Projectile_TechMissile::LaunchMissile(IDamageable* target, float turnSpeed, float moveSpeed, float verticalFreq,
                                           float verticalOffset, float lateralFreq, float lateralOffset,
                                           float distance) {
    Target = target;
    // The body must not be kinematic, since Fly moves the rocket through its velocity. Gravity is
    // off and rotation frozen so that physics does not bend the course Fly sets.
    if (const Ref<Body> body = RigidBodyComponent()) {
        body->IsKinematic = false;
        body->UseGravity = false;
        body->Frozen = FrozenAxes::Rotation();
    }
    StartRoutine(Fly({turnSpeed, moveSpeed, verticalFreq, verticalOffset, lateralFreq, lateralOffset, distance}));
}

std::pair<Vec3, float> Projectile_TechMissile::AimPoint(const IDamageable& target, const Weave& weave) const {
    const Vec3 p = target.GetDamageTargetPosition();
    const Vec3 own = Self().Position();
    // Measured on the level, so a difference in height does not delay the close approach.
    if (Distance(Vec2(p.x, p.z), Vec2(own.x, own.z)) < weave.Distance)
        return {WithY(p, std::max(p.y, CloseLowestHeight)), CloseTurnLimit};
    const auto clock = static_cast<float>(Time::Now());
    // A frequency of 1 gives one full swing in two seconds, as the sine runs through 2 Pi. The
    // phase comes from the clock, not from the moment of launch.
    const float vertical = weave.VerticalOffset * std::sin(clock * Pi * weave.VerticalFreq);
    const float lateral = weave.LateralOffset * std::cos(clock * Pi * weave.LateralFreq);
    // With the rocket at x 0 and the target at x 40 the offset is -30, so it aims at x 10, a
    // quarter of the way.
    const Vec3 offset{FarAimShare * (own.x - p.x), p.y + weave.VerticalOffset, FarAimShare * (own.z - p.z)};
    const SceneObject& body = target.GetTransform();
    Vec3 aim = p + offset + body.Up() * vertical + body.Right() * lateral;
    aim.y = std::max(aim.y, FarLowestHeight);
    return {aim, weave.TurnSpeed};
}

// Without a target it flies straight on until the sea or its stash timer ends it.
Routine Projectile_TechMissile::Fly(Weave weave) {
    // OnTriggerEnter ignores contacts while this is false.
    Fired = true;
    TargetPos = Vec3(0);
    const Ref<Body> body = RigidBodyComponent();
    if (body)
        body->Velocity = Self().Forward() * weave.MoveSpeed;
    co_await Seconds(StraightStart);
    while (Self().IsActiveInScene()) {
        co_await GameManager::WhilePaused();
        // Asked anew each frame, as the target may go during the flight. The rocket then holds its
        // last heading, and TargetPos keeps its last point.
        if (Target) {
            const auto [aim, turnLimit] = AimPoint(*Target, weave);
            TargetPos = aim;
            Self().SetRotation(RotateTowards(Self().Rotation(), Facing(aim - Self().Position()), turnLimit));
        }
        if (body) {
            // Velocity does not follow the facing by itself, so it is set again after each turn.
            // Clearing the spin leaves turning to the line above.
            body->Velocity = Self().Forward() * weave.MoveSpeed;
            body->AngularVelocity = Vec3(0);
        }
        co_await NextFrame();
    }
}

void Projectile_TechMissile::OnTriggerEnter(Collider& other) {
    if (!Fired || other.IsTrigger)
        return;
    const Ref<IDamageable> struck = GetDamageable(other);
    if (struck && IsValidHitTarget(Self(), struck.Get())) {
        struck->Hit(Damage());
        ApplyStatusEffects(struck.Get());
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
        struck->PlayFollowVFX(OnHitVFX, Self().Position(), {});
        ThrowHitEvent(struck.Get());
        DoDestroy();
        // The hull struck need not be the one aimed at, so its marks are cleared here and those of
        // Target at the end.
        RemoveRadarLockOnParticle(struck.Get());
    } else if (const auto* shield = other.Self().Get<ExcludeDamageable>()) {
        // A shield stops the rocket without damage or a hit event. The sound is the shield's own,
        // the effect the rocket's.
        BrinkoAudioManager::SFXManager->PlaySFX(shield->OnHitSFX);
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
        DoDestroy();
    } else {
        // Anything else, such as a hull that is no valid target, leaves the rocket flying and the
        // marks in place.
        return;
    }
    RemoveRadarLockOnParticle(Target.Get());
}

// Also while paused.
void Projectile_TechMissile::OnUpdate() {
    if (Self().Position().y > SunkHeight)
        return;
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1,
                                           {.Position = WithY(Self().Position(), SplashHeight), .ApplyShape = true});
    BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX, SplashVolume);
    ThrowHitEvent(nullptr);
    DoDestroy();
    RemoveRadarLockOnParticle(Target.Get());
}

void Projectile_TechMissile::RemoveRadarLockOnParticle(IDamageable* damageable) {
    // Callers pass Target as it stands, which is null for a rocket without one.
    if (!damageable)
        return;
    // Inactive emitters are searched too, and the tag keeps the target's other effects out of it.
    for (const Ref<ParticleEmitter>& effect :
         damageable->GetTransform().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        if (effect && effect->Self().Tag == LockOnTag)
            Stash(effect);
}

} // namespace skerrow
