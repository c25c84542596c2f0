/*
 * Turns the speed of a swung body into damage, a shove and effects on whatever it runs into. Each
 * physics step records the body's speed, and a collision judges the blow by the larger of that
 * record and the present speed. The thresholds come from the player's motor, so nothing is struck
 * while there is no player. A valid target takes the whole blow; a prop is tried only when there
 * was none.
 */
#include "game/weapons/melee/BallDamage.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow {

namespace {

// With a motor whose MaxSpeed is 10, the ball starts to hurt at 14.5 and strikes in full from 30.
constexpr float LeastMultiple = 1.45f;
constexpr float FullMultiple = 3;
/// Out of reach, without a player to measure by.
constexpr float NoPlayerSpeed = 100;

} // namespace

REFLECT(BallDamage, Component,
        FIELDS(RigidbodyComponent, DamageRange, StatusEffects, OnHitVFX, OnHitSFX, RequriedDestructableSize,
               KnockbackForce));

void BallDamage::OnCreate() {
    if (!RigidbodyComponent)
        RigidbodyComponent = Self().GetInParents<Body>();
}

float BallDamage::CurrentSpeed() const {
    return RigidbodyComponent ? std::max(Length(RigidbodyComponent->Velocity), SpeedBeforeStep) : 0;
}

void BallDamage::OnPhysicsStep() {
    SpeedBeforeStep = RigidbodyComponent ? Length(RigidbodyComponent->Velocity) : 0;
}

float BallDamage::OfPlayerTopSpeed(float multiple) const {
    const Ref<Ship> player = GameManager::GetPlayer();
    const Ref<BoatMotor> motor = player ? player->MotorComponent() : nullptr;
    // Without a motor the multiple is ignored and both thresholds are 100, so a ball fast enough
    // to strike gets a factor of 1.
    return motor ? motor->MaxSpeed * multiple : NoPlayerSpeed;
}

float BallDamage::MinRequiredSpeed() const {
    return OfPlayerTopSpeed(LeastMultiple);
}

float BallDamage::MaxSpeed() const {
    return OfPlayerTopSpeed(FullMultiple);
}

int BallDamage::ScaledDamage(int roll, float speedFactor) {
    // A roll of 60 at factor 0.5 gives 30 + 0.5 * 30 = 45. With a motor, collisions start at a
    // factor of about 1.45 / 3 = 0.48, so the weakest real blow is about 74% of its roll.
    const float half = static_cast<float>(roll) / 2;
    return RoundToInt(half + speedFactor * (static_cast<float>(roll) - half));
}

void BallDamage::OnCollisionEnter(const Collision& collision) {
    if (!GameManager::GetPlayer() || CurrentSpeed() < MinRequiredSpeed())
        return;
    const SceneObject& other = collision.Other.Self();
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        const float factor = std::clamp(CurrentSpeed() / MaxSpeed(), 0.f, 1.f);
        target->Hit(ScaledDamage(GetDamage(), factor), true, true, true);
        const Vec3 ball = RigidbodyComponent ? RigidbodyComponent->Self().Position() : Self().Position();
        // Scales as the damage does: a KnockbackForce of 1 at factor 0.5 gives 0.5 + 0.25 = 0.75.
        const float shove = KnockbackForce / 2 + factor * (KnockbackForce - KnockbackForce / 2);
        target->AddForce(Normalized(target->GetDamageTargetPosition() - ball) * shove, ball);
        target->PlayFollowVFX(OnHitVFX, ball, {}, false);
        StatusEffect::TryApplyStatusEffects(target.Get(), StatusEffects);
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, false, true);
        return;
    }
    // Also reached when the object is damageable but not a valid target for this ball.
    if (const Ref<IDestructable> prop = GetDestructable(other);
        prop && prop->GetDestructableSize() <= RequriedDestructableSize) {
        prop->Kill();
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, false, true);
    }
}

} // namespace skerrow
