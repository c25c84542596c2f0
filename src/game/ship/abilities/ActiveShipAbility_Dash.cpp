/*
 * Drives the ship forward at DashSpeed for a while, ramming what lies at the bow, then eases it
 * back to its cached speed. BeginDash changes the motor, the mass and the wake; LeaveFullSpeed
 * restores the mass, FinishDash the speed, and OnDashEnd the wake after a delay. A cancelled dash
 * skips the slowing but passes through the same steps, so nothing stays changed.
 */
#include "game/ship/abilities/ActiveShipAbility_Dash.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr int DashWakeParticles = 100;
constexpr float WakeSettlingTime = 0.1f;
/// How often in one dash a target that stays at the bow can be rammed.
constexpr float RamsPerDash = 10;

// Particles left from the last dash are cleared before the effect plays again.
void Restart(ParticleEmitter& effect) {
    effect.StopAndClear();
    effect.Play();
}

} // namespace

REFLECT(ActiveShipAbility_Dash, ActiveShipAbility,
        FIELDS(DashSpeed, DashDuration, DecelerationTime, DashMass, ShouldDamageOnHit, ForcePushMultiplier, OnHitVFX,
               WakeVFX, TrailFX, DashParticles, PlayAnimations, DashStartAnimName, DashStopAnimName, DashEndAnimName));

std::vector<AbilityStatInfo> ActiveShipAbility_Dash::GetStats() const {
    std::vector<AbilityStatInfo> stats{CooldownStat(), {"Dash Speed", "", DashSpeed}};
    if (ShouldDamageOnHit && DamageRange.RangeStart > 0)
        stats.push_back(DamageStat(DamageRange.Average()));
    return stats;
}

void ActiveShipAbility_Dash::OnFirstFrame() {
    StartCooldown();
    // Must be read before the first dash overwrites it; OnDashEnd puts it back.
    CachedMaxParticleCount = WakeVFX->MaxParticles;
}

Routine ActiveShipAbility_Dash::FireAbilityCallback() {
    // Drops a cancel that came while no dash was running, which would otherwise end this one at
    // once.
    CancelAbilityToken = false;
    co_await ActiveShipAbility::FireAbilityCallback();

    BeginDash();
    for (float t = 0; t < DashDuration; t += Time::Delta()) {
        co_await GameManager::WhilePaused();
        if (CancelAbilityToken)
            co_return EndAbility();
        if (ShouldDamageOnHit)
            RamAhead();
        co_await NextFrame();
    }

    LeaveFullSpeed();
    // The cached speed is read anew each frame, since an item's bonus may begin or end meanwhile.
    const Ref<BoatMotor> motor = ShipComponent->MotorComponent();
    for (float t = 0; t <= DecelerationTime; t += Time::Delta()) {
        co_await GameManager::WhilePaused();
        if (CancelAbilityToken)
            co_return EndAbility();
        // With a DashSpeed of 20, a cached speed of 8 and a DecelerationTime of 2, the limit at
        // 0.5 seconds is 17.
        motor->MaxSpeed = Lerp(DashSpeed, motor->CachedMoveSpeed, InverseLerp(0, DecelerationTime, t));
        co_await NextFrame();
    }
    FinishDash();
}

void ActiveShipAbility_Dash::EndAbility() {
    ActiveShipAbility::EndAbility();
    // Repeats what was already done if the cancel comes during the slowing.
    LeaveFullSpeed();
    FinishDash();
}

void ActiveShipAbility_Dash::BeginDash() {
    BoatMotor& motor = *ShipComponent->MotorComponent();
    motor.ShouldSlowOnHit = false;
    motor.MaxSpeed = motor.CurrentSpeed = DashSpeed;
    // Keeps the old mass while setting the new one. A second BeginDash without LeaveFullSpeed
    // between them would keep DashMass as the old mass.
    CachedMass = std::exchange(ShipComponent->RigidbodyComponent()->Mass, DashMass);
    HitEntities.clear();

    WakeVFX->MaxParticles = DashWakeParticles;
    TryPlayAnimation(DashStartAnimName, 1, Playback::Once);
    for (const Ref<ParticleEmitter>& trail : TrailFX) {
        trail->Self().SetActive(true);
        Restart(*trail);
    }
    for (const Ref<ParticleEmitter>& burst : DashParticles)
        Restart(*burst);
}

void ActiveShipAbility_Dash::LeaveFullSpeed() {
    for (const Ref<ParticleEmitter>& burst : DashParticles)
        burst->Stop();
    ShipComponent->MotorComponent()->ShouldSlowOnHit = true;
    ShipComponent->RigidbodyComponent()->Mass = CachedMass;
}

void ActiveShipAbility_Dash::FinishDash() {
    TryPlayAnimation(DashStopAnimName, 1, Playback::Once);
    BoatMotor& motor = *ShipComponent->MotorComponent();
    motor.MaxSpeed = motor.CachedMoveSpeed;
    for (const Ref<ParticleEmitter>& trail : TrailFX)
        trail->Stop();
    // Waits out the longest wake particle: a lifetime of 1.5 gives 1.6 seconds.
    InvokePauseable(this, &ActiveShipAbility_Dash::OnDashEnd, WakeVFX->Lifetime.Max + WakeSettlingTime);
}

void ActiveShipAbility_Dash::OnDashEnd() {
    // A ship that has sunk meanwhile must not bob up again.
    if (!ShipComponent || ShipComponent->IsDead())
        return;
    WakeVFX->MaxParticles = CachedMaxParticleCount;
    TryPlayAnimation(DashEndAnimName, 1, Playback::Loop);
}

void ActiveShipAbility_Dash::RamAhead() {
    const CapsuleCollider& hull = *ShipComponent->GetDamageCollider();
    // Half the hull's height ahead of the ship: a height of 4 puts the bow 2 in front.
    const Vec3 bow = Self().Position() + Self().Forward() * (hull.Height / 2);
    // One target may own several colliders here. Ram records its id before the next collider is
    // tested, so it is hit once.
    for (Collider* solid :
         Physics::OverlapSphere(bow, hull.Radius, DAMAGEABLE_LAYER_MASK, Physics::NoLimit, Triggers::Ignore))
        if (IDamageable* target = GetDamageable(*solid); target && CanRam(*target))
            Ram(*target, bow);
}

bool ActiveShipAbility_Dash::CanRam(const IDamageable& target) const {
    // Sizes compare by their order in the enum. A MEDIUM ship rams SMALL and MEDIUM targets; an
    // EXTRA_LARGE one is capped at LARGE.
    return target.GetEntitySize() <= std::min(ShipComponent->ShipSize, E_ENTITY_SIZE::LARGE) &&
           !Contains(HitEntities, target.InstanceID());
}

void ActiveShipAbility_Dash::Ram(IDamageable& target, Vec3 bow) {
    HitEntities.push_back(target.InstanceID());
    target.Hit(DamageRange.GetRandom());
    // A target without a damage collider shows the effect at the bow instead.
    const Collider* hull = target.GetDamageCollider();
    target.PlayFollowVFX(OnHitVFX, WaterLevel(hull ? hull->ClosestPoint(bow) : bow), {});
    target.AddForce(DirectionToFlat(bow, target.GetDamageTargetPosition()) * ForcePushMultiplier, bow);
    // Empties the whole list: with a DashDuration of 1, targets can be rammed again after 0.1
    // seconds. Without damage the ids stay until the next dash, so each target is pushed once.
    if (DamageRange.RangeStart > 0)
        InvokePauseable(this, [this] { HitEntities.clear(); }, DashDuration / RamsPerDash);
}

void ActiveShipAbility_Dash::TryPlayAnimation(std::string_view name, float speed, Playback wrap) const {
    if (PlayAnimations)
        ShipComponent->PlayAnimation(name, speed, wrap);
}

void ActiveShipAbility_Dash::ShipComponent_OnKill() {
    // Stops the running dash first, so it cannot go on driving a sunk ship.
    ActiveShipAbility::ShipComponent_OnKill();
    for (const auto* effects : {&TrailFX, &DashParticles})
        for (const Ref<ParticleEmitter>& effect : *effects)
            effect->Self().SetActive(false);
}

} // namespace skerrow
