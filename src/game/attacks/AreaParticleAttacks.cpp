/*
 * Takes a Projectile_Particle from the pool, gives it the behaviour's damage, status effects and
 * target side, and activates it only after that. The aura is mounted on the unit's muzzle, fitted
 * to its body, and may be switched between harmless and harmful by a routine on the weapon itself.
 * The barrage hangs from the camera instead, aims at the player's position at the moment of the
 * attack, and is stashed on a timer.
 */
#include "game/attacks/AreaParticleAttacks.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

// Added to the curve's value for the upper end of the size: a curve value of 0.5 gives particles
// from 0.5 to 0.7.
constexpr float AuraSizeSpread = 0.2f;
constexpr FloatRange AuraPhaseSeconds{1, 2};
/// The battery stands this far to the left of the camera and above its height.
constexpr float BatteryOffset = 2;
constexpr float BarrageLandingTime = 1;

} // namespace

REFLECT(AIAttackBehavior_ParticleToColliderSize, AIBehavior_Attack,
        FIELDS(ShapeScaleMultiplier, ParticleSizeCurve, ToggleParticleCollision));
REFLECT(AIAttackBehavior_Artillery, AIBehavior_Attack);

void AIAttackBehavior_ParticleToColliderSize::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const auto aura = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (!aura)
        return;
    aura->OnHitSFX = OnHitSFX;
    aura->OnHitVFX = OnHitVFX;
    MountOnMuzzle(*aura, unit, index);
    aura->DamageRange = Damage;
    aura->StatusEffects = StatusEffects;
    aura->SetCollisionLayer(SideOf(target), true);
    aura->Self().SetLayerOfTree(unit.Layer());
    aura->Self().SetActive(true);
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
    unit.PlayFollowVFX(OnLaunchVFX, unit.GetDamageTargetPosition(), {});
    if (!aura->ParticleSystemComp())
        return;

    FitTo(unit, *aura);
    if (ToggleParticleCollision)
        aura->StartRoutine(ToggleHarm(aura));
    aura->PlayParticle(true);
}

void AIAttackBehavior_ParticleToColliderSize::FitTo(const IBrinkoAI& unit, Projectile_Particle& aura) const {
    const Vec3 bodySize = CalculateSize(unit.GetTransform());
    const Ref<CapsuleCollider> hull = unit.GetDamageCollider();
    // A unit without a capsule reads the curve at height 0.
    const float size = ParticleSizeCurve.Evaluate(hull ? hull->Height : 0);
    for (const auto& emitter : aura.Self().GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
        ScaleParticleShapeToSphereBounds(*emitter, bodySize, ShapeScaleMultiplier);
        emitter->Size = {size, size + AuraSizeSpread};
    }
}

Routine AIAttackBehavior_ParticleToColliderSize::ToggleHarm(Ref<Projectile_Particle> aura) {
    // Starts with a harmless phase, which replaces the damage that Attack set, and then alternates
    // without an end of its own; each phase draws a new length of 1 to 2 seconds.
    for (bool harmful = false;; harmful = !harmful) {
        aura->DamageRange = harmful ? DamageRange() : IntRange{0, 0};
        co_await GameManager::PlaySeconds(AuraPhaseSeconds.GetRandom());
    }
}

void AIAttackBehavior_Artillery::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    // Without a camera the pool is not asked, so no weapon is taken out and then left unused.
    const auto battery = camera ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire) : nullptr;
    if (!battery)
        return;
    battery->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    battery->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    battery->DamageRange = DamageRange();
    battery->StatusEffects = StatusEffects;
    battery->SetCollisionLayer(SideOf(target), true);

    SceneObject& lens = camera->CameraComp->Self();
    SceneObject& guns = battery->Self();
    const Vec3 player = GameManager::GetPlayerPosition();
    guns.SetLayer(unit.Layer());
    guns.SetParent(&lens);
    guns.SetLocalPosition(
        {-BatteryOffset, lens.Position().y + BatteryOffset, Distance(camera->Self().Position(), player) / 2});
    guns.LookAt(player);
    guns.SetActive(true);
    // The extra second lets the last shells land: an emitter that runs for 3 seconds is stashed
    // after 4.
    InvokePauseable(StashLater(guns), battery->ParticleSystemComp()->Duration + BarrageLandingTime);
}

} // namespace skerrow
