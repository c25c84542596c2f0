/*
 * Looks items up by id in one catalogue, and supplies the defaults that the kinds inherit for
 * slots, equipping, rewards and card texts. The type and slot lookups go through GetItemById, so
 * its answer for empty and unknown ids carries over to them as an empty optional. CanEquip
 * searches the living player's ship and GetOwningSlot the HUD; both compare items by ID rather
 * than by copy. The card texts are laid out by ItemStats from the item's own figures.
 */
#include "game/items/ShipItem.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ItemStats.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

Catalogue<ShipItem> allItems("Items/");

E_GAME_SFX EquipSound(E_ITEM_RARITY rarity) {
    switch (rarity) {
    case E_ITEM_RARITY::UNCOMMON: return E_GAME_SFX::EQUIP_ITEM_2;
    case E_ITEM_RARITY::RARE: return E_GAME_SFX::EQUIP_SAIL;
    case E_ITEM_RARITY::LEGENDARY: return E_GAME_SFX::EQUIP_MYTHIC_ITEM;
    default: return E_GAME_SFX::EQUIP_ITEM_GENERIC;
    }
}

/// One for each id, in slot order.
Ship::ItemList EquippedAmong(const Ship& ship, const std::vector<std::string>& ids) {
    Ship::ItemList found;
    for (ShipItem* item : ship.GetAllItems()) {
        // Dereferences item, so the null test below has to come before the search that calls this.
        // Two equipped copies with one ID give a single entry.
        const auto isSame = [&](const ShipItem* other) { return item->Equals(other); };
        if (item && Contains(ids, item->ID) && std::ranges::none_of(found, isSame))
            found.push_back(item);
    }
    return found;
}

} // namespace

// Lists the catalogue data only; the state of an equipped copy, such as CooldownTimer or
// PlayerShip, is left out.
REFLECT(ShipItem, Asset,
        FIELDS(ID, ItemName, ItemDescription, IconName, MaxEquipCount, CurveConfig, ItemType, ItemRarity, Cost,
               CanBeChestReward, ExcludedItemIds, OnLaunchVFX, InAirVFX, OnHitVFX, OnSplashVFX, ShouldModulate,
               OnLaunchSFX, OnHitSFX, OnSplashSFX, OnRewardSFX, WeaponToFire, DamageRange, AttackRange,
               BaseCooldownTime, CanShowCooldown, TargetableType, StatusEffects, CriticalHitInfo));

const std::vector<Ref<ShipItem>>& ShipItem::AllItems() {
    return allItems.All();
}

Ref<ShipItem> ShipItem::GetItemById(std::string_view id) {
    if (id.empty() || id == "empty")
        return nullptr;
    return allItems.Find([&](const ShipItem& item) { return item.Equals(id); });
}

std::vector<Ref<ShipItem>> ShipItem::GetItemsByIds(const std::vector<std::string>& ids) {
    std::vector<Ref<ShipItem>> items;
    items.reserve(ids.size());
    // A null is stored for an id that is not found, so that items[i] still answers to ids[i].
    for (const std::string& id : ids)
        items.push_back(GetItemById(id));
    return items;
}

std::optional<E_ITEM_TYPE> ShipItem::GetItemType(std::string_view id) {
    const ShipItem* item = GetItemById(id);
    return item ? std::optional(item->ItemType) : std::nullopt;
}

std::optional<E_SLOT_TYPE> ShipItem::GetItemSlotType(std::string_view id) {
    const ShipItem* item = GetItemById(id);
    // Asks the item through the virtual SlotType, so a kind that overrides it is respected here
    // too.
    return item ? std::optional(item->SlotType()) : std::nullopt;
}

// Goes by the text alone, without the catalogue: "Fetch_Crate" and "old_fetch" both count, so no
// ordinary item's id may contain the word.
bool ShipItem::IsFetchItem(std::string_view itemId) {
    return ContainsText(ToLower(itemId), "fetch");
}

bool ShipItem::IsBossItem(std::string_view itemId) {
    if (itemId.empty())
        return false;
    // "steel_ball" counts by its id alone, whether or not the boss rewards list it.
    return itemId == "steel_ball" || std::ranges::any_of(BossItemReward::GetAllBossItems(), [&](const ShipItem* item) {
               return item && item->Equals(itemId);
           });
}

// Passive items and passive weapons go to passive slots; consumables and active items go to active
// ones.
E_SLOT_TYPE ShipItem::SlotType() const {
    return FiresByItself() ? E_SLOT_TYPE::PASSIVE : E_SLOT_TYPE::ACTIVE;
}

// Opens a window when it refuses because of excluded items, so it is not a silent query. Without a
// living player ship it answers false and shows nothing.
bool ShipItem::CanEquip() const {
    Ref<Ship> ship;
    if (!GameManager::IsPlayerAlive(ship))
        return false;
    const Ship::ItemList inTheWay = EquippedAmong(*ship, ExcludedItemIds);
    if (inTheWay.empty())
        return true;

    const std::string names = Join(inTheWay, "\n", [](const ShipItem* item) { return item->ItemName; });
    UIModalWindow::OpenWindow(
        fmt::format("To equip {}, you must unequip the following items:\n<align=center>{}</align>", ItemName, names),
        false, true);
    return false;
}

void ShipItem::PlayEquipSFX() const {
    BrinkoAudioManager::SFXManager->PlaySFX(EquipSound(ItemRarity));
}

// Null when there is no HUD, which is logged, or when no slot shows this ID, which is not.
Ref<UIBrinkoDragDropItem> ShipItem::GetOwningSlot() const {
    if (!InGameHUD::Instance) {
        Log::Error("ShipItem.GetOwningSlot InGameHUD is NULL");
        return nullptr;
    }
    for (UIBrinkoDragDropItem* slot : InGameHUD::Instance->ItemSlots())
        if (slot && Equals(slot->Item.Get()))
            return slot;
    return nullptr;
}

// Gives one copy and then reports it. Without a loaded profile nothing is given or reported, and
// the answer is false.
bool ShipItem::TryGiveAsReward(E_ITEM_SOURCE source) {
    if (!PlayerProfile::LoadedProfile)
        return false;
    PlayerProfile::LoadedProfile->PlayerInventory.GiveItem(ID, 1);
    BrinkoAnalyticsManager::ItemAcquired(source, ID);
    return true;
}

std::string ShipItem::GetItemLongDescriptionForCaptainsLog() const {
    // Only the prose half is kept; any rows of figures that SplitForCard moves to the stats are
    // dropped.
    return ItemStats::SplitForCard(GetItemDescriptionForCard(), {}).Description;
}

std::string ShipItem::GetItemStatsForCard() const {
    return ItemStats::Block("Damage", CardDamage(), BaseCooldownTime, AttackRange.ToString());
}

std::string ShipItem::CardDamage() const {
    const int overTime = StatusEffect::GetTotalDamageOverTime(StatusEffects);
    // With a damage range below 1 and effects that total 12, the card shows 12. If the effects
    // total 0, it shows the range after all.
    return DamageRange < 1 && overTime > 0 ? std::to_string(overTime) : DamageRange.ToString();
}

} // namespace skerrow
