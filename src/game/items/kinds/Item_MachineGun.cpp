/*
 * Fires bursts from a particle weapon that is fixed to a mount on the ship or on another object.
 * The weapon is taken from the pool or copied from a caller's template, and Mount loads it with
 * this item's damage, effects and burst settings. It is then started at a unit or sprayed towards
 * a point. Mounting comes first, because aiming depends on where the weapon sits.
 */
#include "game/items/kinds/Item_MachineGun.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/ship/Ship.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

REFLECT(Item_MachineGun, ShipItem, FIELDS(ParticleCount, TimeBetweenShots, PlaySFXOnce));
REFLECT(Item_SubmachineGun, Item_MachineGun);

void Item_MachineGun::Fire() {
    ShipItem::Fire();
    if (const auto weapon = Target ? TakeWeapon(PlayerShip->GetFireTransform(), ShouldModulate) : nullptr)
        weapon->StartFire(Target);
    IsFiring = false;
}

void Item_MachineGun::FireTowardsPosition(const Projectile_Particle* original, SceneObject& spawnTransform,
                                          Vec3 lookPosition, LayerMask mask) const {
    if (!original)
        return;
    Projectile_Particle& weapon = SpawnCopy(*original, &spawnTransform);
    Mount(weapon, spawnTransform, true);
    // The copy is aimed at a fixed point once, and the caller's mask decides what it can strike.
    weapon.ShouldLookAt = false;
    weapon.SetCollisionLayer(mask, false);
    Spray(weapon, lookPosition);
}

void Item_MachineGun::FireTowardsPosition(SceneObject& spawnTransform, Vec3 lookPosition) const {
    if (const auto weapon = TakeWeapon(spawnTransform))
        Spray(*weapon, lookPosition);
}

void Item_MachineGun::FireTowardsTarget(SceneObject& spawnTransform, IDamageable* target) const {
    // A null target is turned away before the pool is asked, so no weapon is taken and left idle.
    if (const auto weapon = target ? TakeWeapon(spawnTransform) : nullptr) {
        weapon->Self().LookAt(target->GetDamageTargetPosition());
        weapon->StartFire(target);
    }
}

Ref<Projectile_Particle> Item_MachineGun::TakeWeapon(SceneObject& mount, bool modulatePitch) const {
    const auto weapon = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (weapon) {
        Mount(*weapon, mount, modulatePitch);
        // Both settings are made on every take, since a pooled weapon may still hold those of its
        // last use.
        weapon->ShouldLookAt = true;
        weapon->SetCollisionLayer(DAMAGEABLE_LAYER_MASK, true);
    }
    return weapon;
}

void Item_MachineGun::Mount(Projectile_Particle& weapon, SceneObject& mount, bool modulatePitch) const {
    weapon.OnHitSFX = OnHitSFX;
    weapon.OnHitVFX = OnHitVFX;
    weapon.DamageRange = DamageRange;
    weapon.StatusEffects = StatusEffects;
    weapon.PlayImpactSoundOnce = PlaySFXOnce;
    weapon.SetBurstInfo(1, ParticleCount, TimeBetweenShots);
    weapon.Self().SetParent(&mount);
    // The reset comes after the new parent is set, so that the weapon lines up with this mount and
    // not the previous one.
    ResetTransform(weapon.Self(), true);
    weapon.Self().SetLayerOfTree(GameManager::GetPlayer()->Layer());
    // The launch sound belongs to the mounting, so it is asked for once per burst and not once per
    // particle.
    PlayLaunchSFX(modulatePitch);
}

void Item_MachineGun::Spray(Projectile_Particle& weapon, Vec3 lookPosition) {
    weapon.Self().LookAt(lookPosition);
    // The weapon is turned before it is switched on and played, so the first particles already
    // leave in the right direction.
    weapon.Self().SetActive(true);
    weapon.PlayParticle(true);
}

std::string Item_MachineGun::GetItemStatsForCard() const {
    return ItemStats::Row("Num Shots", std::to_string(ParticleCount)) + ShipItem::GetItemStatsForCard();
}

} // namespace skerrow
