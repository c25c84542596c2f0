/*
 * Runs three abilities that act close to the ship: a thrown net, a smoke bomb followed by a dash,
 * and a spinning attack. Each callback awaits the base one and then takes its own steps as a
 * coroutine, in written order and, for the last two, over many frames. The dash borrows the ship's
 * motor, body mass and wake and gives them back in stages, the wake last through a delayed
 * OnDashEnd. Smoke, rams and spin find their targets with overlap spheres and then push them with
 * a force.
 */
#include "game/ship/abilities/CloseRangeAbilities.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {
namespace {

constexpr int DashWakeParticles = 100;
// Added to the longest wake particle lifetime, so that particles from the dash have time to fade
// before the old limit returns.
constexpr float WakeSettlingTime = 0.1f;
// Scales the shove of the smoke alone; rams use ForcePushMultiplier.
constexpr float SmokePush = 2;

/// The clip's length, or one frame for a missing clip.
Routine WaitForShipClip(Ship& ship, std::string_view name) {
    const float length = GetAnimationTime(ship.ShipAnimationComponent.Get(), name);
    if (length > 0)
        co_await Seconds(length);
    else
        co_await NextFrame();
}

} // namespace

REFLECT(ActiveShipAbility_Net, ActiveShipAbility, FIELDS(ProjectileNet, NetFireTransform, NetAnimationComp, Range));
REFLECT(ActiveShipAbility_SmokeBomb, ActiveShipAbility,
        FIELDS(SmokeParticle, Radius, StatusEffects, WakeVFX, TrailFX, DashSpeed, DashDuration, DecelerationTime,
               DashMass, ShouldDamageOnHit, ForcePushMultiplier, PlayAnimations, DashStartAnimName, DashStopAnimName,
               DashEndAnimName));
REFLECT(ActiveShipAbility_Whirlwind, ActiveShipAbility,
        FIELDS(StartAbilityAnimName, AbilityAnimName, AbilityAnimSpeed, EndAbilityAnimName, MoveAnimName, OnHitVFX,
               ParticlesToPlay, AbilityStartSourceComp, OnHitSFX, HitTransforms, DamageRadius, DamageDuration,
               StatusEffects));

// Net.

void ActiveShipAbility_Net::OnCreate() {
    ActiveShipAbility::OnCreate();
    ProjectileNet->DamageRange = DamageRange;
}

std::vector<AbilityStatInfo> ActiveShipAbility_Net::GetStats() const {
    std::vector<AbilityStatInfo> stats = ActiveShipAbility::GetStats();
    AddEffectStats(stats, ProjectileNet->StatusEffects);
    return stats;
}

void ActiveShipAbility_Net::OnAbilityReset() {
    if (NetAnimationComp)
        NetAnimationComp->Self().SetActive(true);
}

Routine ActiveShipAbility_Net::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    // Aimed along the ship's bow whichever way the launch point faces. From (2, 0.5, 3) with the
    // bow along z and a Range of 1, the aim is (2, 0.01, 4).
    const Vec3 aim = NetFireTransform->Position() + ShipComponent->Self().Forward() * Range;
    ProjectileNet->FireToPosition(*NetFireTransform, WithY(aim, AimHeight), false);
    if (NetAnimationComp)
        NetAnimationComp->Self().SetActive(false);
}

// Smoke bomb.

void ActiveShipAbility_SmokeBomb::OnFirstFrame() {
    ActiveShipAbility::OnFirstFrame();
    if (WakeVFX)
        CachedMaxParticleCount = WakeVFX->MaxParticles;
}

std::vector<AbilityStatInfo> ActiveShipAbility_SmokeBomb::GetStats() const {
    return {CooldownStat(), {"Radius", "", Radius}, {"Dash Speed", "", DashSpeed}};
}

Routine ActiveShipAbility_SmokeBomb::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    co_await DoSmokeBomb();
    co_await DoDash();
}

Routine ActiveShipAbility_SmokeBomb::DoSmokeBomb() {
    if (SmokeParticle)
        SmokeParticle->Play();
    const Vec3 centre = ShipComponent->GetDamageTargetPosition();
    for (Collider* collider : Physics::OverlapSphere(centre, Radius, ENEMY_LAYER_MASK, MaxSmokeColliders)) {
        if (collider->IsTrigger)
            continue;
        if (const Ref<IDamageable> target = GetDamageable(*collider)) {
            target->AddForce(DirectionToFlat(centre, target->GetDamageTargetPosition()) * SmokePush,
                             collider->Self().Position());
            StatusEffect::TryApplyStatusEffects(target.Get(), StatusEffects);
        }
    }
    // Puts the start of the dash one frame after the shove.
    co_await NextFrame();
}

bool ActiveShipAbility_SmokeBomb::CanRam(E_ENTITY_SIZE ship, E_ENTITY_SIZE target) {
    // Tested first, so that even a large ship cannot ram an extra large target.
    if (target == E_ENTITY_SIZE::EXTRA_LARGE)
        return false;
    // Other ships reach one size above their own: a ship of value 1 rams targets of value 2 but
    // not 3.
    return ship == E_ENTITY_SIZE::LARGE || ToInt(ship) + 1 >= ToInt(target);
}

void ActiveShipAbility_SmokeBomb::RamAhead(float ramRadius) {
    const SceneObject& ship = ShipComponent->Self();
    // The collider's Height is taken along the bow, so a Height of 4 puts the point 2 units ahead
    // of the ship's position.
    const Vec3 bow = ship.Position() + ship.Forward() * (ShipComponent->GetDamageCollider()->Height / 2);
    for (Collider* collider :
         Physics::OverlapSphere(bow, ramRadius, DAMAGEABLE_LAYER_MASK, Physics::NoLimit, Triggers::Ignore)) {
        const Ref<IDamageable> target = GetDamageable(*collider);
        // The query returns colliders, not ships, and runs again each frame; HitEntities limits
        // each target to one hit in a dash.
        if (!target || Contains(HitEntities, target->InstanceID()) ||
            !CanRam(ShipComponent->ShipSize, target->GetEntitySize()))
            continue;
        HitEntities.push_back(target->InstanceID());
        target->Hit(DamageRange.GetRandom(), true, true, true);
        target->AddForce(DirectionToFlat(ShipComponent->GetDamageTargetPosition(), target->GetDamageTargetPosition()) *
                             ForcePushMultiplier,
                         bow);
    }
}

Routine ActiveShipAbility_SmokeBomb::DoDash() {
    BoatMotor& motor = *ShipComponent->MotorComponent();
    Body& body = *ShipComponent->RigidbodyComponent();
    const float mass = body.Mass;
    if (WakeVFX) {
        CachedMaxParticleCount = WakeVFX->MaxParticles;
        WakeVFX->MaxParticles = DashWakeParticles;
    }
    motor.ShouldSlowOnHit = false;
    body.Mass = DashMass;
    // Setting the current speed as well puts the ship at DashSpeed at once; the limit alone would
    // not set the speed itself.
    motor.MaxSpeed = motor.CurrentSpeed = DashSpeed;
    TryPlayAnimation(DashStartAnimName, 1, Playback::Once);
    for (const Ref<ParticleEmitter>& trail : TrailFX) {
        trail->Self().SetActive(true);
        trail->StopAndClear();
        trail->Play();
    }
    const float ramRadius = ShipComponent->GetDamageCollider()->Radius;

    if (!ShouldDamageOnHit) {
        co_await Seconds(DashDuration);
    } else {
        HitEntities.clear();
        // The first pass runs at t = 0, so even a DashDuration of 0 rams once.
        for (float t = 0; t <= DashDuration; t += Time::Delta()) {
            RamAhead(ramRadius);
            co_await NextFrame();
        }
    }
    // Slowing on hits and the old mass return before the ship eases off, so the dash's handling
    // belongs to the full-speed part alone.
    motor.ShouldSlowOnHit = true;
    body.Mass = mass;

    // The cruising speed is read anew each frame, since an item's bonus may begin or end meanwhile.
    for (float t = 0; t <= DecelerationTime; t += Time::Delta()) {
        // Halfway through, a dash at 15 and a cruising speed of 5 give a limit of 10.
        motor.MaxSpeed = Lerp(DashSpeed, motor.CachedMoveSpeed, InverseLerp(0, DecelerationTime, t));
        co_await NextFrame();
    }
    TryPlayAnimation(DashStopAnimName, 1, Playback::Once);
    // The last step of the loop may fall short of DecelerationTime, so the limit is set exactly
    // here.
    motor.MaxSpeed = motor.CachedMoveSpeed;
    for (const Ref<ParticleEmitter>& trail : TrailFX)
        trail->Stop();
    // With a longest wake lifetime of 2 the call comes after 2.1. It is scheduled and not awaited,
    // so the ability callback ends before it.
    InvokePauseable(this, &ActiveShipAbility_SmokeBomb::OnDashEnd,
                    (WakeVFX ? WakeVFX->Lifetime.Max : 0) + WakeSettlingTime);
}

void ActiveShipAbility_SmokeBomb::OnDashEnd() {
    // The delay leaves time for the ship to sink or go, and then there is nothing to restore.
    if (!ShipComponent || ShipComponent->IsDead())
        return;
    if (WakeVFX)
        WakeVFX->MaxParticles = CachedMaxParticleCount;
    TryPlayAnimation(DashEndAnimName, 1, Playback::Loop);
}

void ActiveShipAbility_SmokeBomb::TryPlayAnimation(std::string_view name, float speed, Playback wrap) const {
    if (PlayAnimations)
        ShipComponent->PlayAnimation(name, speed, wrap);
}

// Whirlwind.

void ActiveShipAbility_Whirlwind::OnCreate() {
    ActiveShipAbility::OnCreate();
    // Without a DOT entry the knockback comes from a default StatusEffectData, replacing the value
    // set on the field.
    ForcePushMultiplier =
        StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::DOT).value_or(StatusEffectData{}).Knockback;
    for (StatusEffectData& effect : StatusEffects)
        if (effect.Effect == E_STATUS_EFFECT::DOT) {
            effect.DamagePerSecond = DamageRange.Average();
            break;
        }
}

std::vector<AbilityStatInfo> ActiveShipAbility_Whirlwind::GetStats() const {
    std::vector<AbilityStatInfo> stats = ActiveShipAbility::GetStats();
    const auto dot = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::DOT);
    // A DOT row shows either way, with 0 when the list has no such effect.
    if (dot)
        AddEffectStats(stats, {*dot});
    else
        stats.push_back({FirstLetterUppercase(E_STATUS_EFFECT::DOT),
                         StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT::DOT).IconName, 0});
    return stats;
}

Routine ActiveShipAbility_Whirlwind::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    Ship& ship = *ShipComponent;
    ship.PlayAnimation(StartAbilityAnimName, 1, Playback::Once);
    co_await WaitForShipClip(ship, StartAbilityAnimName);
    for (const Ref<ParticleEmitter>& effect : ParticlesToPlay)
        effect->Play();
    ship.PlayAnimation(AbilityAnimName, AbilityAnimSpeed, Playback::Loop);
    if (AbilityStartSourceComp)
        AbilityStartSourceComp->Play();

    // Paused frames neither strike nor count: a DamageDuration of 10 interrupted by a pause of 3
    // seconds ends after 13.
    for (float spin = 0; spin < DamageDuration;) {
        if (!GameManager::GameIsPaused()) {
            SpinStrike();
            spin += Time::Delta();
        }
        // Stands outside the pause check, since a paused spin that never yielded would loop
        // forever.
        co_await NextFrame();
    }

    if (AbilityStartSourceComp)
        AbilityStartSourceComp->Stop();
    for (const Ref<ParticleEmitter>& effect : ParticlesToPlay)
        effect->Stop();
    ship.PlayAnimation(EndAbilityAnimName, 1, Playback::Once);
    co_await WaitForShipClip(ship, EndAbilityAnimName);
    ship.PlayAnimation(MoveAnimName, 1, Playback::Loop);
}

void ActiveShipAbility_Whirlwind::SpinStrike() {
    for (const Ref<SceneObject>& point : HitTransforms)
        TouchAt(*point);
}

void ActiveShipAbility_Whirlwind::TouchAt(const SceneObject& point) {
    const Vec3 at = point.Position();
    for (Collider* collider : Physics::OverlapSphere(at, DamageRadius, DAMAGEABLE_LAYER_MASK)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        if (!target)
            continue;
        // Nothing remembers earlier hits, so a target in reach goes through these steps again on
        // each unpaused frame, and once for each damage point that touches it.
        StatusEffect::TryApplyStatusEffects(target.Get(), StatusEffects);
        if (OnHitVFX != E_POOL_VFX::NONE) {
            const Collider* hull = target->GetDamageCollider();
            BrinkoObjectManager::Instance->PlayVFX(OnHitVFX,
                                                   WithY(hull ? hull->ClosestPoint(at) : at, HitEffectHeight));
        }
        PlaySoundEffect(OnHitSFX);
        target->AddForce(DirectionToFlat(at, target->GetDamageTargetPosition()) * ForcePushMultiplier, at);
    }
}

void ActiveShipAbility_Whirlwind::DeactivateAbility() {
    // The ability may end while the spin is still going, before the callback reaches its own Stop.
    if (AbilityStartSourceComp)
        AbilityStartSourceComp->Stop();
}

} // namespace skerrow
