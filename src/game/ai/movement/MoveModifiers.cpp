/*
 * Repeats a manoeuvre on top of a unit's normal movement, as a coroutine that starts when the unit
 * joins the fight and loops while it has health. The ram takes over the steering through
 * OverrideMove and TargetPos, then holds the motor off while it strikes; the dash swaps the
 * motor's modifiers for a while. The movement code works from the same state, so each manoeuvre
 * hands it back before the next wait begins.
 */
#include "game/ai/movement/MoveModifiers.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {
namespace {

/// The least bearing from which a ram is worth it.
constexpr float DeadAhead = 0.95f;
constexpr int FramesToBrace = 3;

} // namespace

REFLECT(ModifyMoveBehavior, Component, OPERATIONS(OnAggroed, OnUnaggroed));
REFLECT(ModifyMoveBehavior_Bash, ModifyMoveBehavior,
        FIELDS(ModifierBeginRange, Distance, Force, WaitTime, ForcePushMultiplier, TargetFollowDistance, BashFriction,
               DamageRange, OnHitVFX, OnHitSFX, BashTransform, BashRadius));
REFLECT(ModifyMoveBehavior_Dash, ModifyMoveBehavior,
        FIELDS(DashSpeed, Acceleration, TimeBetweenDash, DashDuration, DecelDuration));

void ModifyMoveBehavior::OnAggroed() {
    Owner = Self().Require<IBrinkoAI>();
    MotorComp = Self().Require<BoatMotor>();
    StartRoutine(OnModiferBegin());
}

Routine ModifyMoveBehavior_Bash::OnModiferBegin() {
    while (Owner->Health() > 0) {
        co_await Seconds(ModifierBeginRange.GetRandom());
        co_await MoveToCustomPosition();
        co_await NextFrame();
    }
}

Routine ModifyMoveBehavior_Bash::MoveToCustomPosition() {
    // The routine's own share of the info keeps it alive across the waits below.
    const std::shared_ptr<UnitBehaviorInfo> info = Owner->BehaviorInfo;
    // A ram stopped part way leaves this false, and the approach needs the motor running.
    MotorComp->ShouldProcessMove = true;
    info->OverrideMove = true;
    // TargetFollow is read anew each frame because it can go away during a wait. A bearing of 0.95
    // is about 18 degrees off the bow.
    while (info->TargetFollow && (TooFarToBash(*info->TargetFollow) || !IsFacingTarget(*info->TargetFollow))) {
        info->TargetPos = CalculateCustomTargetPos(*info->TargetFollow);
        co_await NextFrame();
    }
    for (int frame = 0; frame < FramesToBrace; ++frame)
        co_await EndOfFrame();
    co_await GameManager::WhilePaused();

    // Steering is handed back before the check, so a ram called off here leaves the unit sailing
    // as usual.
    info->OverrideMove = false;
    if (!info->TargetFollow || Owner->Health() <= 0)
        co_return;
    const Ref<Body> hull = Owner->RigidbodyComponent();
    hull->Drag = BashFriction;
    // The motor stays off until TryDoDamage has run its WaitTime, so that it does not work against
    // the speed added next.
    MotorComp->ShouldProcessMove = false;
    hull->AddVelocity(Self().Forward() * Force);
    co_await TryDoDamage();
    hull->Drag = 0;
    MotorComp->ShouldProcessMove = true;
}

bool ModifyMoveBehavior_Bash::TooFarToBash(const IDamageable& target) const {
    return SqrDistance(Owner->GetDamageTargetPosition(), target.GetDamageTargetPosition()) > Square(Distance);
}

bool ModifyMoveBehavior_Bash::IsFacingTarget(const IDamageable& target) const {
    return IsForwardFacingTarget(Self(), target.GetDamageTargetPosition(), DeadAhead);
}

Vec3 ModifyMoveBehavior_Bash::CalculateCustomTargetPos(const IDamageable& target) const {
    return target.GetDamageTargetPosition() + target.GetTransform().Forward() * TargetFollowDistance;
}

Routine ModifyMoveBehavior_Bash::TryDoDamage() {
    // A hull can stay inside the sphere for many steps and may have several colliders; this list
    // lets one ram strike it only once. It holds ids, which stay usable even if a victim is
    // destroyed between steps.
    std::vector<ObjectId> struck;
    for (float elapsed = 0; elapsed < WaitTime; co_await NextPhysicsStep()) {
        for (Collider* collider : Physics::OverlapSphere(BashTransform->Position(), BashRadius, FRIENDLY_LAYER_MASK,
                                                         Physics::NoLimit, Triggers::Ignore)) {
            IDamageable* victim = GetDamageable(*collider);
            if (victim && !Contains(struck, victim->InstanceID())) {
                struck.push_back(victim->InstanceID());
                Strike(*victim);
            }
        }
        elapsed += Time::Delta();
    }
}

void ModifyMoveBehavior_Bash::Strike(IDamageable& victim) const {
    const Vec3 bow = BashTransform->Position();
    victim.Hit(DamageRange.GetRandom());
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    const Ref<CapsuleCollider> hull = victim.GetDamageCollider();
    const Vec3 splinters = hull ? hull->ClosestPoint(bow) : victim.GetDamageTargetPosition();
    GameManager::OBJECT_MANAGER->PlayVFX(OnHitVFX, WaterLevel(splinters));
    victim.AddForce(DirectionTo(bow, victim.GetDamageTargetPosition()) * ForcePushMultiplier, bow);
}

Routine ModifyMoveBehavior_Dash::OnModiferBegin() {
    while (Owner->Health() > 0) {
        co_await Seconds(TimeBetweenDash.GetRandom());
        // The exchange saves the usual value as it puts the burst's in, so each burst returns to
        // whatever was set just before it.
        const float usualSpeed = std::exchange(MotorComp->MaxSpeedModifier, DashSpeed);
        const float usualAcceleration = std::exchange(MotorComp->AccelerationModifier, Acceleration);
        co_await Seconds(DashDuration);

        for (float elapsed = 0; elapsed < DecelDuration; co_await NextFrame()) {
            // With DashSpeed 5, a usual speed of 1 and DecelDuration 2, one second in gives 3. A
            // DecelDuration of 0 skips the loop, and the division with it.
            MotorComp->MaxSpeedModifier = Lerp(DashSpeed, usualSpeed, elapsed / DecelDuration);
            MotorComp->AccelerationModifier = Lerp(Acceleration, usualAcceleration, elapsed / DecelDuration);
            elapsed += Time::Delta();
        }
        // The last pass of the loop stops short of the full blend, so the exact values are set
        // here.
        MotorComp->MaxSpeedModifier = usualSpeed;
        MotorComp->AccelerationModifier = usualAcceleration;
    }
}

} // namespace skerrow
