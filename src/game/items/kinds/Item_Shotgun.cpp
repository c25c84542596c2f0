/*
 * Fires a short burst of pellets from one pooled particle weapon. TakeWeapon fetches the weapon,
 * loads it with this item's damage, effects and burst, and books its return; Shoot then aims it
 * from the ship, while FireFromTransform hangs it on any given object instead. GetTargets has to
 * fill Target before Fire can shoot, and OnItemBegin sets the push that Shoot hands over.
 */
#include "game/items/kinds/Item_Shotgun.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

// Counted from the moment the weapon is taken, so the whole burst and the flight of its pellets
// have to fit within it.
constexpr float WeaponLifetime = 3;

} // namespace

REFLECT(Item_Shotgun, ShipItem, FIELDS(ParticleCount, CycleCount, TimeBetweenShots));

void Item_Shotgun::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // With no KNOCKBACK entry the push becomes zero, so nothing lingers from an earlier equip.
    const auto knockback = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::KNOCKBACK);
    PushForce = knockback ? knockback->Knockback : 0;
}

void Item_Shotgun::Fire() {
    ShipItem::Fire();
    // The target is tested first, so a shot without one takes nothing from the pool.
    if (const auto weapon = Target ? TakeWeapon() : nullptr)
        Shoot(*weapon);
    IsFiring = false;
}

Ref<Projectile_Particle> Item_Shotgun::TakeWeapon() const {
    const auto weapon = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (!weapon)
        return nullptr;
    weapon->DamageRange = DamageRange;
    weapon->OnHitSFX = OnHitSFX;
    weapon->OnHitVFX = OnHitVFX;
    weapon->SetCollisionLayer(ENEMY_LAYER_MASK, true);
    const int pellets = ParticleCount.GetRandom();
    weapon->SetBurstInfo(pellets, CycleCount, TimeBetweenShots.GetRandom());
    weapon->Self().SetLayerOfTree(GameManager::GetPlayer()->Layer());
    // Booked here so that neither caller has to remember to give the weapon back.
    InvokePauseable(StashLater(weapon), WeaponLifetime);
    return weapon;
}

void Item_Shotgun::Shoot(Projectile_Particle& weapon) const {
    const Vec3 muzzle = PlayerShip->GetFirePosition();
    const bool follows = CycleCount >= 2;
    SceneObject& body = weapon.Self();
    body.SetParent(follows ? &PlayerShip->GetFireTransform() : nullptr);
    // The reset follows the parenting and comes before the muzzle position and the aim, which it
    // would otherwise wipe out.
    ResetTransform(body, true);
    body.SetPosition(muzzle);
    body.LookAt(AimAhead(weapon));
    weapon.PushForce = PushForce;
    weapon.ShouldLookAt = true;
    body.SetActive(true);

    PlayLaunchSFX();
    PlayerShip->PlayFollowVFX(OnLaunchVFX, muzzle, body.Rotation());
    if (follows)
        weapon.StartFire(Target);
    else
        weapon.PlayParticle(false);
}

// Leads the target by its velocity over the pellets' flight time: a hull 20 units off, moving at
// 6, with pellets at 40, is aimed at 6 * 0.5 = 3 units ahead of itself. The time is reckoned to
// where the hull is now, not to the led point, so the lead is approximate.
Vec3 Item_Shotgun::AimAhead(const Projectile_Particle& weapon) const {
    const Vec3 position = Target->GetDamageTargetPosition();
    const Body* body = Target->RigidbodyComponent();
    const float speed = weapon.Self().Require<ParticleEmitter>().Speed.Max;
    // A unit without a body has no velocity to read, and a speed of zero would divide by zero;
    // both are aimed at where they stand.
    if (!body || speed <= 0)
        return position;
    return position + body->Velocity * (Distance(position, PlayerShip->GetDamageTargetPosition()) / speed);
}

void Item_Shotgun::FireFromTransform(SceneObject& weaponTransform) const {
    const auto weapon = TakeWeapon();
    if (!weapon)
        return;
    weapon->Self().SetParent(&weaponTransform);
    // With its local pose cleared, the weapon takes its place and heading from the parent.
    ResetTransform(weapon->Self(), true);
    weapon->Self().SetActive(true);
    PlayLaunchSFX(true, true);
    GameManager::GetPlayer()->PlayFollowVFX(OnLaunchVFX, weaponTransform.Position(), weaponTransform.Rotation());
    weapon->PlayParticle(false);
}

std::string Item_Shotgun::GetItemStatsForCard() const {
    return ItemStats::Row("Num Shots", ParticleCount.ToString()) + ShipItem::GetItemStatsForCard();
}

} // namespace skerrow
