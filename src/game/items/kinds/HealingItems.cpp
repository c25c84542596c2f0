/*
 * Repairs the player's ship, and for one kind of item the friends around it too. Where GetTargets
 * is overridden it tells whether there is damage to repair; Fire then runs the base firing, gives
 * the health and clears IsFiring. The item that heals in range also owns a ring object, made when
 * it is equipped and destroyed when it is taken off.
 */
#include "game/items/kinds/HealingItems.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/items/HealingAura.h"
#include "game/items/ItemStats.h"
#include "game/ship/IShip.h"

namespace skerrow {

using namespace ItemStats;

namespace {

std::string RepairStats(int amount, float cooldown) {
    return Row("Repair Amount", std::to_string(amount), "</line-height>\n") + LastRow("Cooldown", Tenths(cooldown));
}

bool IsDamaged(const IDamageable& ship) {
    return ship.Health() < ship.GetMaxHealth();
}

} // namespace

REFLECT(Item_BurstHeal, ShipItem, FIELDS(HealthToGive, NumSteps));
REFLECT(Item_HealOverTime, ShipItem, FIELDS(HealAmount));
REFLECT(Item_ShipRepair, ShipItem, FIELDS(HealthPointsPerSecond));
REFLECT(Item_HealEntitiesInRange, ShipItem, FIELDS(HealAmount));

// The health test sits in Fire itself, so at full health the base firing, the sound and the repair
// are all skipped. IsFiring is cleared on both paths, and the repair runs on as a routine after
// that.
void Item_BurstHeal::Fire() {
    if (IsDamaged(*PlayerShip)) {
        ShipItem::Fire();
        PlayLaunchSFX();
        StartRoutine(PlayerShip->GiveHealthOverTime(HealthToGive, NumSteps, true));
    }
    IsFiring = false;
}

std::string Item_BurstHeal::GetItemStatsForCard() const {
    return RepairStats(HealthToGive, BaseCooldownTime);
}

void Item_HealOverTime::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // Set after the base call, so that the zero stands whatever the base does with the delay.
    DynamicFireDelay = 0;
}

bool Item_HealOverTime::GetTargets() {
    return IsDamaged(*PlayerShip);
}

void Item_HealOverTime::Fire() {
    ShipItem::Fire();
    PlayerShip->GiveHealth(HealAmount);
    IsFiring = false;
}

std::string Item_HealOverTime::GetItemStatsForCard() const {
    return RepairStats(HealAmount, BaseCooldownTime);
}

void Item_ShipRepair::Fire() {
    ShipItem::Fire();
    PlayerShip->GiveHealth(HealthPointsPerSecond);
    IsFiring = false;
}

void Item_HealEntitiesInRange::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // A ring left from an earlier equip goes first, so beginning twice does not leave two.
    if (HealingAuraComp)
        Destroy(HealingAuraComp->Self());
    HealingAuraComp = SceneObject::Create("HealingAura").Add<HealingAura>();
    HealingAuraComp->SetRadius(MaxRange());
}

void Item_HealEntitiesInRange::OnItemEnd() {
    ShipItem::OnItemEnd();
    if (HealingAuraComp)
        Destroy(HealingAuraComp->Self());
}

bool Item_HealEntitiesInRange::IsFriendInRange(const IBrinkoAI* unit) const {
    return unit && unit->Layer() == LAYER_FRIENDLY &&
           DistanceTo(PlayerShip->GetTransform(), unit->GetTransform()) <= MaxRange();
}

// Damage to the ship alone does not count: one living friend in range below full health is needed.
// Fire then repairs the ship and the friends in range, undamaged ones included.
bool Item_HealEntitiesInRange::GetTargets() {
    return std::ranges::any_of(GameManager::AI_MANAGER->GetBattleAIs(), [this](const IBrinkoAI* unit) {
        return IsFriendInRange(unit) && unit->Health() > 0 && unit->GetHealthDelta() < 1;
    });
}

void Item_HealEntitiesInRange::Fire() {
    ShipItem::Fire();
    PlayerShip->GiveHealth(HealAmount);
    for (IBrinkoAI* unit : UnitList(GameManager::AI_MANAGER->GetBattleAIs()))
        if (IsFriendInRange(unit))
            unit->GiveHealth(HealAmount);
    IsFiring = false;
}

std::string Item_HealEntitiesInRange::GetItemStatsForCard() const {
    return Block("Repair Amount", std::to_string(HealAmount), BaseCooldownTime, AttackRange.ToString());
}

} // namespace skerrow
