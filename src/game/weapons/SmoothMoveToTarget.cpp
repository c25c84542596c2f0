/*
 * Steers an object towards the closest live unit and, independently of that, hurts what lies
 * around it at a fixed interval. The update loop keeps or seeks Target and moves, while the
 * DamageTicks routine searches afresh around the current position, so a pass may strike units that
 * were never the target. Both use the mask that OnEnable derives from the object's layer. A
 * pauseable timer set on enable ends the run through End, and OnDisable clears the timer, the
 * sound and the target for the next activation.
 */
#include "game/weapons/SmoothMoveToTarget.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

constexpr float SearchRadius = 5;
constexpr int MostColliders = 50;

bool IsLiveTarget(const IDamageable* unit) {
    return unit && unit->Health() > 0 && unit->IsTargetable();
}

} // namespace

REFLECT(SmoothMoveToTarget, Component,
        FIELDS(OnLaunchVFX, InAirVFX, OnHitVFX, OnSplashVFX, ShouldModulate, OnHitSFX, OnLaunchSFX, OnSplashSFX,
               DamageSource, DamageRange, StatusEffects, Lifetime, MoveSpeed, TimeBetweenDamageTick, DamageRadius));

void SmoothMoveToTarget::OnCreate() {
    TransComp = &Self();
}

void SmoothMoveToTarget::OnEnable() {
    // The mask is taken once per activation, so the object must have its layer before it is
    // activated.
    Layer = GetInvertedTargetLayerMask(Self().Layer());
    RemovePauseableEvent(EndEvent);
    EndEvent = InvokePauseable(this, &SmoothMoveToTarget::End, Lifetime);
    StartRoutine(DamageTicks());
}

void SmoothMoveToTarget::OnDisable() {
    SetDamageSoundVolume(0);
    RemovePauseableEvent(std::exchange(EndEvent, {}));
    Target = nullptr;
}

void SmoothMoveToTarget::End() {
    SetDamageSoundVolume(0);
    StashOrDestroy(this);
}

void SmoothMoveToTarget::SetDamageSoundVolume(float volume) const {
    if (DamageSource)
        DamageSource->Volume = volume;
}

void SmoothMoveToTarget::OnUpdate() {
    if (IsLiveTarget(Target.Get()))
        MoveToTarget();
    else
        LookForTarget();
}

// The first found wins a tie, and a target is kept until it dies or slips away, however near another comes.
void SmoothMoveToTarget::LookForTarget() {
    const Vec3 here = TransComp->Position();
    Ref<IDamageable> nearest;
    float nearestDistance = INFINITY;
    for (Collider* collider : Physics::OverlapSphere(here, SearchRadius, Layer, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> unit = GetDamageable(collider->Self());
        if (!IsLiveTarget(unit.Get()))
            continue;
        const float distance = DistanceTo(unit->GetDamageTargetPosition(), here);
        if (distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    if (nearest)
        Target = nearest;
}

void SmoothMoveToTarget::MoveToTarget() {
    // The goal is brought down to the water, since the target's aim point may lie higher. With
    // MoveSpeed 1.75 and a frame of 0.02 seconds the step is 0.035.
    const Vec3 goal = Flat(Target->GetDamageTargetPosition());
    TransComp->SetPosition(MoveTowards(TransComp->Position(), goal, MoveSpeed * Time::Delta()));
}

Routine SmoothMoveToTarget::DamageTicks() {
    while (Self().IsActiveInScene()) {
        // Waits first, so the first pass comes one interval after activation.
        co_await Seconds(TimeBetweenDamageTick);
        const bool hurtSomething = DamagePass();
        if (DamageSource)
            SetDamageSoundVolume(hurtSomething ? 1.f : 0.f);
    }
}

bool SmoothMoveToTarget::DamagePass() {
    // Emptied for each pass: a unit with several colliders is struck once in a pass, and can be
    // struck again in the next.
    HitEnts.clear();
    bool hurtSomething = false;
    for (Collider* collider : Physics::OverlapSphere(TransComp->Position(), DamageRadius, Layer, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> unit = GetDamageable(collider->Self());
        if (!IsLiveTarget(unit.Get()) || !IsValidHitTarget(Self(), unit.Get()) || Contains(HitEnts, unit->InstanceID()))
            continue;
        HitEnts.push_back(unit->InstanceID());
        unit->PlayFollowVFX(OnHitVFX, TransComp->Position(), Quat(), false);
        PlaySoundEffect(OnHitSFX);
        unit->Hit(DamageRange.GetRandom(), true, true, true);
        // The hit may have destroyed the unit, so the reference is tested again.
        if (unit)
            StatusEffect::TryApplyStatusEffects(unit.Get(), StatusEffects);
        hurtSomething = true;
    }
    return hurtSomething;
}

} // namespace skerrow
