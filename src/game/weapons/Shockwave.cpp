/*
 * Sends out a growing ring that hurts and afflicts the units it touches. ShockwaveLauncher takes a
 * random wave from the pool, places it over its ship and calls StartShockwave. Wave then scales
 * the trigger up, OnTriggerEnter hits units and remembers the survivors, and after FreezeTime Lift
 * undoes what Afflict did. HitEntities links the two halves, so it must stay filled until the
 * lifting is done.
 */
#include "game/weapons/Shockwave.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

REFLECT(Shockwave, Component,
        FIELDS(ShockwaveType, OnLaunchVFX, OnHitVFX, OnLaunchSFX, OnHitSFX, OnFinishedSFX, ScaleTime, FreezeTime,
               TargetRadius, SpeedModifier, Damage, StatusEffects),
        OPERATIONS(StartShockwave));
REFLECT(ShockwaveLauncher, Component, FIELDS(Waves, Height), OPERATIONS(ReleaseShockwave));

void Shockwave::OnCreate() {
    SphereColliderComponent = Self().Get<SphereCollider>();
}

void Shockwave::StartShockwave() {
    Self().SetLocalScale(Vec3(0));
    // Wave switches the collider off at full size, so each start has to switch it on again.
    if (SphereColliderComponent)
        SphereColliderComponent->SetEnabled(true);
    PlaySoundEffect(OnLaunchSFX);
    HitEntities.clear();
    StartRoutine(Wave());
}

// The growth pays no heed to the game's pause.
Routine Shockwave::Wave() {
    if (BrinkoObjectManager* pools = BrinkoObjectManager::Instance)
        pools->PlayVFX(OnLaunchVFX, Self().Position());
    CurrentTime = 0;
    const Vec3 full(TargetRadius);
    // With a ScaleTime of zero the loop is skipped, and with it the division below.
    while (CurrentTime < ScaleTime) {
        // With a ScaleTime of 2 and a TargetRadius of 10, the scale after half a second is 2.5.
        Self().SetLocalScale(Lerp(Vec3(0), full, Clamp01(CurrentTime / ScaleTime)));
        CurrentTime += Time::Delta();
        co_await NextFrame();
    }
    // The last pass of the loop stops short of full size, so it is set outright.
    Self().SetLocalScale(full);
    // The last step may overshoot; set to ScaleTime, the growing time that Afflict still counts is
    // zero and not negative.
    CurrentTime = ScaleTime;
    // Nothing more is struck from here on, while those already struck stay afflicted through the
    // wait.
    if (SphereColliderComponent)
        SphereColliderComponent->SetEnabled(false);
    co_await Seconds(FreezeTime);

    PlaySoundEffect(OnFinishedSFX);
    for (const Ref<IDamageable>& unit : HitEntities)
        if (unit && unit->Health() >= 1)
            Lift(*unit);
    co_await NextFrame();
    HitEntities.clear();
    StashOrDestroy(this);
}

void Shockwave::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> unit = GetDamageable(other.Self());
    // The ring is sent from under a ship: it leaves her and her side alone, which it would otherwise strike first.
    if (!unit || !IsValidHitTarget(Self(), unit.Get()) || Contains(HitEntities, unit))
        return;
    PlaySoundEffect(OnHitSFX);
    unit->Hit(Damage, true, true, true);
    if (!StatusEffects.empty())
        StatusEffect::TryApplyStatusEffects(unit.Get(), StatusEffects);
    // Asked after the damage, which may have sunk the unit. Health below 1 counts as dead, here
    // and when lifting.
    if (unit && unit->Health() >= 1) {
        HitEntities.push_back(unit);
        Afflict(*unit);
    }
}

void Shockwave::Afflict(IDamageable& unit) {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    SceneObject& hull = unit.GetTransform();
    switch (ShockwaveType) {
    case E_SHOCKWAVE_TYPE::FREEZE:
        // A hull without an AI gets the ice but no block on its attacks. With a FreezeTime of 3
        // and a ScaleTime of 2, a unit touched at 0.5 seconds keeps its ice for 3 + 1.5 = 4.5
        // seconds.
        if (const BrinkoAIEntity* ai = hull.Get<BrinkoAIEntity>(); ai && ai->BehaviorInfo)
            ai->BehaviorInfo->CanAttack = false;
        // The ice lasts until the wave lets go.
        if (pools)
            pools->PlayVFX(OnHitVFX, 1,
                           {.Position = hull.Position(), .Lifetime = FreezeTime + (ScaleTime - CurrentTime)});
        break;
    // Fire sets no state on the unit, so Lift has no case for it.
    case E_SHOCKWAVE_TYPE::FIRE:
        if (pools)
            pools->PlayVFX(OnHitVFX, unit.GetDamageTargetPosition());
        break;
    case E_SHOCKWAVE_TYPE::POISON:
        if (pools)
            pools->PlayVFX(OnHitVFX, unit.GetDamageTargetPosition());
        // The slowdown holds until Lift sets the modifier to 1.
        if (BoatMotor* motor = hull.Get<BoatMotor>())
            motor->MaxSpeedModifier = SpeedModifier;
        break;
    }
}

void Shockwave::Lift(IDamageable& unit) const {
    SceneObject& hull = unit.GetTransform();
    // Each lasting change made in Afflict needs its counterpart here, or it would outlive the
    // wave.
    if (ShockwaveType == E_SHOCKWAVE_TYPE::FREEZE) {
        if (const BrinkoAIEntity* ai = hull.Get<BrinkoAIEntity>(); ai && ai->BehaviorInfo)
            ai->BehaviorInfo->CanAttack = true;
    } else if (ShockwaveType == E_SHOCKWAVE_TYPE::POISON) {
        if (BoatMotor* motor = hull.Get<BoatMotor>())
            motor->MaxSpeedModifier = 1;
    }
}

Ref<Shockwave> ShockwaveLauncher::ReleaseShockwave() {
    Ship* ship = Self().GetInParents<Ship>();
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    // The launcher must sit on or below a ship; without one, without pools or with an empty list,
    // nothing is sent and the caller gets null.
    if (!ship || !pools || Waves.empty())
        return nullptr;
    const E_POOL_WEAPON kind = Waves[Random.Int(0, static_cast<int>(Waves.size()))];
    const Ref<Shockwave> wave = pools->GetWeapon<Shockwave>(kind);
    if (!wave)
        return nullptr;
    SceneObject& object = wave->Self();
    // Height is added along the world's up axis and the rotation is cleared, so the ring lies
    // level however the ship heels.
    object.SetPose(ship->Self().Position() + Axis::Up * Height, Quat());
    object.SetLocalScale(Vec3(1));
    // Hits are judged by the wave's own object and not by the ship, so it is given the ship's
    // layer before it starts.
    object.SetLayerOfTree(ship->Self().Layer());
    object.SetActive(true);
    // Called last, as the wave starts from the pose and layer set above; it also replaces the unit
    // scale with zero.
    wave->StartShockwave();
    return wave;
}

} // namespace skerrow
