/*
 * Fires two ship items on the same plan: ask BrinkoObjectManager for the weapon, copy damage and
 * status effects onto it, place it by the ship, switch it on and launch it. The copying comes
 * before the launch call, so the weapon sets off with this item's values. With no weapon or no
 * ship nothing is launched, and IsFiring still ends up false.
 */
#include "game/items/kinds/TrapItems.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/ship/IShip.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/WheelOfDeath.h"

namespace skerrow {

REFLECT(Item_WheelOfDeath, ShipItem, FIELDS(MoveTime, Height, StayTime, ActivationDelay, SplashRadius));
REFLECT(Item_SteelTrap, ShipItem, FIELDS(TravelTime, ThrowDistance, Height, Lifetime));

void Item_WheelOfDeath::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // Replaces the field's value on each begin, so a later change to StatusEffects does not reach
    // the radius that Fire hands over until the item begins again.
    SplashRadius = StatusEffect::GetRadiusByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
}

void Item_WheelOfDeath::Fire() {
    ShipItem::Fire();
    // Cleared ahead of the check, so that the early return leaves it false too.
    IsFiring = false;
    const Ref<WheelOfDeath> wheel = BrinkoObjectManager::Instance->GetWeapon<WheelOfDeath>(WeaponToFire);
    if (!wheel || !PlayerShip)
        return;
    wheel->OnHitSFX = OnHitSFX;
    wheel->OnHitVFX = OnHitVFX;
    wheel->DamageRange = DamageRange;
    wheel->StatusEffects = StatusEffects;
    SceneObject& object = wheel->Self();
    object.SetPose(PlayerShip->GetFirePosition(), Quat());
    object.SetLocalScale(Vec3(1));
    wheel->ShouldLookAt = false;
    const int layer = PlayerShip->GetTransform().Layer();
    wheel->SetCollisionLayer(GetInvertedTargetLayerMask(layer), true);
    object.SetLayerOfTree(layer);
    object.SetActive(true);
    wheel->FireWeapon(ActivationDelay);
    wheel->MoveUpAndSmash(Height, MoveTime, StayTime, SplashRadius);
}

// The jaws bite for the item's damage when they close, so the card gives that bite as other weapons do, and the
// damage over time of what they hold only for a trap whose bite does none.
std::string Item_SteelTrap::GetItemStatsForCard() const {
    return ItemStats::Block("Damage", CardDamage(), BaseCooldownTime, ItemStats::Tenths(CardRange));
}

void Item_SteelTrap::Fire() {
    ShipItem::Fire();
    const Ref<SteelTrap> trap = BrinkoObjectManager::Instance->GetWeapon<SteelTrap>(WeaponToFire);
    if (trap && PlayerShip) {
        SetEffects(*trap);
        SceneObject& object = trap->Self();
        const SceneObject& hull = PlayerShip->GetTransform();
        object.SetLayerOfTree(hull.Layer());
        // One roll serves the whole throw, whereas the wheel is given the range itself.
        trap->Damage = DamageRange.GetRandom();
        trap->StatusEffects = StatusEffects;
        const Vec3 start = PlayerShip->GetDamageTargetPosition();
        object.SetPose(start, hull.Rotation());
        object.SetActive(true);
        PlayLaunchSFX();
        // Subtracting the hull's forward aims astern: from (0, 0, 10) with forward (0, 0, 1) and a
        // distance of 0.5, the throw goes to (0, 0, 9.5).
        trap->ThrowAndEnable(start - hull.Forward() * ThrowDistance, Height, TravelTime, Lifetime);
    }
    IsFiring = false;
}

} // namespace skerrow
