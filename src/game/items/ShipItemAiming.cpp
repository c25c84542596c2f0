/*
 * Decides what an item may shoot at, how hard it hits, and how its reach is shown on the water.
 * Aiming filters the ship's target list by health, type and range, and damage is rolled from the
 * item's range and scaled by the ship. The range ring is taken when the slot is pressed and given
 * back on release or when the item ends, with RangeIndicator holding it in between.
 */
#include "game/items/ShipItem.h"

#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemRangeIndicator.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SteelTrap.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

// The launch effect comes last in SetVFX, while the launch sound comes first in SetSFX.
void HandOverEffects(const ShipItem& item, auto& weapon) {
    weapon.SetVFX(item.InAirVFX, item.OnHitVFX, item.OnSplashVFX, item.OnLaunchVFX);
    weapon.SetSFX(item.OnLaunchSFX, item.OnHitSFX, item.OnSplashSFX);
}

bool TypesMatch(E_TARGETABLE_TYPE a, E_TARGETABLE_TYPE b) {
    return a == b || a == E_TARGETABLE_TYPE::EVERYTHING || b == E_TARGETABLE_TYPE::EVERYTHING;
}

} // namespace

bool ShipItem::IsInRange(float sqrDistance) const {
    // Both ends count, and squares are compared to spare a root: a range of 2 to 5 accepts squared
    // distances from 4 to 25.
    return Square(AttackRange.RangeStart) <= sqrDistance && sqrDistance <= Square(AttackRange.RangeEnd);
}

bool ShipItem::CanAimAt(const TargetInfoData& target) const {
    return target.Damageable && target.Damageable->Health() > 0 && TypesMatch(TargetableType, target.TargetType) &&
           IsInRange(target.SqrDistance);
}

bool ShipItem::ChooseNearestTarget(Ref<IDamageable>& chosen) const {
    // Takes the first match in list order, so the result is the nearest only while Targets() runs
    // from near to far. Without a match, chosen keeps its old value.
    const auto* nearest = FindIf(PlayerShip->Targets(), [this](const auto& target) { return CanAimAt(*target); });
    if (nearest)
        chosen = (*nearest)->Damageable;
    return nearest != nullptr;
}

int ShipItem::Damage() const {
    const int roll = DamageRange.GetRandom();
    // Rounded up, so a roll of 7 with a modifier of 1.25 gives 8.75 and deals 9.
    return PlayerShip ? CeilToInt(static_cast<float>(roll) * PlayerShip->DamageModifier) : roll;
}

// The reference is to the item's own CriticalHitInfo, so the next roll overwrites the damage seen
// through it.
const DamageHitInfo& ShipItem::RollHit() {
    CriticalHitInfo.Damage = Damage();
    return CriticalHitInfo;
}

void ShipItem::SetEffects(Projectile& projectile) const {
    HandOverEffects(*this, projectile);
}

void ShipItem::SetEffects(SteelTrap& trap) const {
    HandOverEffects(*this, trap);
}

void ShipItem::SetEffects(Projectile_Particle& weapon) const {
    HandOverEffects(*this, weapon);
}

void ShipItem::StopHearing(Projectile& projectile) {
    projectile.OnProjectileHit.RemoveAll(&projectile);
}

void ShipItem::PlayLaunchSFX(bool modulatePitch, bool forcePlay) const {
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX, 1, forcePlay, modulatePitch);
}

void ShipItem::ProcessPassiveSlotPressed(bool isPressed) {
    if (isPressed)
        ShowRangeIndicator();
    else
        HideRangeIndicator();
}

void ShipItem::ShowRangeIndicator() {
    // A second press without a release would otherwise lose hold of the ring already out.
    HideRangeIndicator();
    InitializeRangeIndicator();
    if (!RangeIndicator)
        return;
    CalculateRangeIndicateSize();
    RangeIndicator->Self().SetActive(true);
}

void ShipItem::HideRangeIndicator() {
    // The field is emptied in the same step, so a repeated call cannot give one ring back twice.
    StashOrDestroy(std::exchange(RangeIndicator, {}));
}

void ShipItem::InitializeRangeIndicator() {
    RangeIndicator =
        BrinkoObjectManager::Instance->GetWorldSprite<ItemRangeIndicator>(E_WORLD_SPRITE::RANGE_INDICATOR_CIRCLE);
    if (!RangeIndicator)
        return;
    // The trigger travels with the ship without turning or leaning with it.
    SceneObject& ring = RangeIndicator->Self();
    if (const EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER)
        ring.SetParent(&trigger->Self());
    ring.SetPosition(WaterLevel(GameManager::GetPlayerPosition()));
    ring.SetLocalRotation({});
}

void ShipItem::CalculateRangeIndicateSize() {
    RangeIndicator->SetRange(AttackRange);
}

} // namespace skerrow
