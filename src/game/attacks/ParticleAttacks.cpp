/*
 * Fires pooled particle weapons from a unit's muzzle. An attack takes a weapon, gives it the
 * unit's layer, places it, arms it with the behaviour's effects, damage and burst, and then plays
 * it. Most variations replace ApplyParticleProperties, while the wave replaces the whole attack.
 * Weapons are reused, so settings left by the last user have to be overwritten before play starts.
 */
#include "game/attacks/ParticleAttacks.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

REFLECT(AIAttackBehavior_Particle, AIBehavior_Attack,
        FIELDS(ShouldLookAt, ShouldParent, ParticleCount, CycleCount, TimeBetweenShots, PushForce));
REFLECT(AIAttackBehavior_BulletHell_Particle, AIAttackBehavior_Particle);
REFLECT(AIAttackBehavior_Tsunami_Particle, AIAttackBehavior_Particle);
REFLECT(AIAttackBehavior_TeslaCoil, AIAttackBehavior_Particle);

LayerMask SideOf(const IDamageable* target) {
    // The side comes from the target and not from the unit, so a weapon aimed at an ally strikes
    // the ally's side.
    return target ? GetTargetLayerMask(target->Layer()) : ENEMY_LAYER_MASK;
}

SceneObject& MuzzleOf(const IBrinkoAI& unit, int index) {
    // A unit with neither a weapon point nor a hull fires from its middle.
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index);
    return muzzle ? *muzzle : unit.GetTransform();
}

void MountOnMuzzle(Projectile_Particle& weapon, const IBrinkoAI& unit, int index) {
    // Parented first, so that the reset is made with the muzzle already as parent.
    weapon.Self().SetParent(&MuzzleOf(unit, index));
    ResetTransform(weapon.Self(), true);
}

Ref<Projectile_Particle> AIAttackBehavior_Particle::TakeWeapon(const IBrinkoAI& unit) const {
    const auto weapon = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    // Puddles and blasts take their side from the weapon's layer, which would otherwise be its last user's.
    if (weapon)
        weapon->Self().SetLayerOfTree(unit.Layer());
    return weapon;
}

void AIAttackBehavior_Particle::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    if (const Ref<Projectile_Particle> weapon = TakeWeapon(unit)) {
        ApplyParticleProperties(index, unit, target, *weapon);
        // Nobody keeps hold of the weapon here, so it is told to return itself once spent. The
        // overload below leaves that to its caller.
        weapon->StashWhenSpent();
    }
}

Ref<Projectile_Particle> AIAttackBehavior_Particle::Attack(IBrinkoAI& unit, IDamageable* target) {
    const Ref<Projectile_Particle> weapon = TakeWeapon(unit);
    // This goes through the same virtual step as the other overload, so a subclass's placing and
    // arming apply here too. The result is null when the pool has no weapon to give.
    if (weapon)
        ApplyParticleProperties(0, unit, target, *weapon);
    return weapon;
}

void AIAttackBehavior_Particle::ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target,
                                                        Projectile_Particle& weapon) {
    SceneObject& muzzle = MuzzleOf(unit, index);
    SceneObject& body = weapon.Self();
    // The pose comes first, since LookAt turns the weapon from where it stands.
    body.SetPose(muzzle.Position(), muzzle.Rotation());
    if (ShouldLookAt && target)
        body.LookAt(target->GetDamageTargetPosition());
    if (ShouldParent)
        body.SetParent(&muzzle);
    // Set after the parenting, so that the local scale ends at 1 whether or not the weapon hangs
    // on the muzzle.
    body.SetLocalScale(Vec3(1));

    // The side and burst have to be in place before the weapon is switched on and played.
    Arm(weapon, SideOf(target));
    body.SetActive(true);
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
    Flash(unit, weapon);
    weapon.PlayParticle(false);
}

void AIAttackBehavior_Particle::Arm(Projectile_Particle& weapon, LayerMask side) const {
    weapon.OnHitSFX = OnHitSFX;
    weapon.OnHitVFX = OnHitVFX;
    weapon.PushForce = PushForce;
    weapon.DamageRange = Damage;
    weapon.StatusEffects = StatusEffects;
    // The attack has already turned the weapon where it wants it, so the weapon's own aiming is
    // switched off.
    weapon.ShouldLookAt = false;
    weapon.SetCollisionLayer(side, true);
    // Drawn once for the whole attack: a draw of 7 with a CycleCount of 2 makes two bursts of 7,
    // not two separate draws.
    const int count = ParticleCount.GetRandom();
    weapon.SetBurstInfo(count, CycleCount, TimeBetweenShots.GetRandom());
}

void AIAttackBehavior_Particle::Flash(IBrinkoAI& unit, const Projectile_Particle& weapon) const {
    // The flash sits at the unit's own target point but takes its turn from the weapon, so the
    // weapon must be placed and turned before this is called.
    unit.PlayFollowVFX(OnLaunchVFX, unit.GetDamageTargetPosition(), weapon.Self().Rotation());
}

void AIAttackBehavior_BulletHell_Particle::ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target,
                                                                   Projectile_Particle& weapon) {
    if (const Ref<Body> body = unit.RigidbodyComponent())
        body->Self().Send("PlayFireTurret");
    MountOnMuzzle(weapon, unit, index);
    // Inactive guns are included because they are switched on below. Arm runs for each gun, so
    // each draws its own count and timing.
    for (const auto& gun : weapon.Self().GetAllInChildren<Projectile_Particle>(Inactive::Include)) {
        Arm(*gun, SideOf(target));
        gun->Self().SetActive(true);
        Flash(unit, *gun);
        gun->PlayParticle(true);
    }
}

void AIAttackBehavior_Tsunami_Particle::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const Ref<Projectile_Particle> wave = TakeWeapon(unit);
    if (!wave)
        return;
    // This attack does its own placing and arming in place of ApplyParticleProperties. The target
    // decides which side is struck, but not where the wave heads.
    for (const auto& part : wave->Self().GetAllInChildren<Projectile_Particle>(Inactive::Include)) {
        Arm(*part, SideOf(target));
        part->OnSplashVFX = OnSplashVFX;
        part->OnSplashSFX = OnSplashSFX;
        part->Self().SetLocalScale(Vec3(1));
    }
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
    // Cleared after the loop, which would set it again if the wave is among its own parts.
    wave->OnSplashVFX = E_POOL_VFX::NONE;
    // The place comes from the muzzle but the turn from the unit, so a turned weapon point does
    // not send the wave off to the side.
    wave->Self().SetPose(MuzzleOf(unit, index).Position(), unit.GetTransform().Rotation());
    wave->Self().SetActive(true);
    wave->PlayParticle(false);
    wave->StashWhenSpent();
}

void AIAttackBehavior_TeslaCoil::ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target,
                                                         Projectile_Particle& weapon) {
    AIAttackBehavior_Particle::ApplyParticleProperties(index, unit, target, weapon);
    // Mounting after the base step replaces its pose, so the discharge follows the muzzle even
    // when ShouldLookAt had aimed it at the target. The launch flash has already used the earlier
    // turn.
    MountOnMuzzle(weapon, unit, index);
    weapon.PlayParticle(true);
}

} // namespace skerrow
