/*
 * Manages the item stacks: it looks them up, adds to them, takes from them and keeps the loadouts
 * within the stock. Gifts from missions and purchases meet in Acquire, which wraps GiveItem with
 * the events and the save. Sales and recipes go through TryTakeItem to TakeAndAnnounce and then
 * TakeItem, which also unequips copies that are no longer owned. The stacks belong to this
 * inventory, but the equipped copies are slots in a profile's ships, so the two have to change
 * together. Money moves before the stack does, so that one event and one save cover both.
 */
#include "game/profile/Inventory.h"

#include "engine/base/Saturating.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

// The result points into the list itself, so it must not be used after a stack is added or
// removed. An empty id matches nothing.
auto* FindStack(auto& stacks, std::string_view itemId) {
    return itemId.empty() ? nullptr : FindIf(stacks, [&](const PlayerItem& stack) { return stack.ID == itemId; });
}

bool CanBeHeld(const ShipItem* item) {
    return item && !item->IsConsumable();
}

// Outside a run there is no ship in play, so the ship to be sailed next stands in for it.
std::string CurrentShipId() {
    const auto ship = GameManager::GetPlayer(true);
    return ship ? ship->ID : PlayerProfile::LoadedProfile->NextShipID;
}

PlayerShip CurrentShip() {
    return PlayerProfile::LoadedProfile->GetPlayerShip(CurrentShipId());
}

} // namespace

// A stack whose id the catalogue does not know, or knows as a consumable, stays in PlayerItems but
// counts as not owned.
const PlayerItem* Inventory::OwnedStack(std::string_view itemId) const {
    const PlayerItem* stack = FindStack(PlayerItems, itemId);
    return stack && CanBeHeld(ShipItem::GetItemById(itemId)) ? stack : nullptr;
}

bool Inventory::OwnsItem(std::string_view itemId) const {
    return OwnedStack(itemId) != nullptr;
}

bool Inventory::OwnsItem(const ShipItem* item) const {
    if (!item)
        Log::Error("Inventory.OwnsItem item to check is NULL!");
    return item && OwnsItem(item->ID);
}

bool Inventory::IsItemNew(std::string_view itemId) const {
    const PlayerItem* stack = OwnedStack(itemId);
    return stack && stack->IsNew;
}

std::vector<std::string> Inventory::GetOwnedItems() const {
    std::vector<std::string> ids;
    // Reads the raw stacks, without the catalogue check that OwnsItem makes.
    for (const PlayerItem& stack : PlayerItems)
        ids.push_back(stack.ID);
    return ids;
}

int Inventory::GetNewItemCount() const {
    int count = 0;
    for (const PlayerItem& stack : PlayerItems)
        Increase(count, stack.NewCount);
    return count;
}

int Inventory::GetTotalItemCount(std::string_view itemId) const {
    const PlayerItem* stack = OwnedStack(itemId);
    return stack ? stack->Count : 0;
}

bool Inventory::HasAmountInInventory(const ShipItem* item, int amount) const {
    // OwnsItem has to come first: it is false for null, which keeps the id from being read.
    return OwnsItem(item) && GetTotalItemCount(item->ID) >= amount;
}

bool Inventory::ShouldAskForItemCountBeforePurchase(const ShipItem* item) const {
    if (!item)
        Log::Error("Inventory.ShouldAskForItemCountBeforePurchase ITEM IS NULL!");
    // A MaxEquipCount of 0 never asks. With 2, owning one copy gives false and owning two gives
    // true.
    return item && item->MaxEquipCount != 0 && GetTotalItemCount(item->ID) >= item->MaxEquipCount;
}

int Inventory::GetEquippedItemCount(std::string_view itemId) const {
    return GetEquippedItemCount(ShipItem::GetItemById(itemId));
}

int Inventory::GetEquippedItemCount(const ShipItem* item) const {
    return item && OwnsItem(item) ? CurrentShip().GetEquippedItemCount(item->SlotType(), item->ID) : 0;
}

int Inventory::GetTotalMinusEquippedItemCount(std::string_view itemId) const {
    return SaturatingSubtract(GetTotalItemCount(itemId), GetEquippedItemCount(itemId));
}

int Inventory::GetEquippedItemCountOfType(const ShipItem* item) const {
    // CanBeHeld turns null away first, so OwnsItem logs no error for it.
    if (!CanBeHeld(item) || !OwnsItem(item))
        return 0;
    return static_cast<int>(std::ranges::count_if(CurrentShip().GetAllItems(), [&](const std::string& id) {
        const auto equipped = ShipItem::GetItemById(id);
        // An id that the catalogue does not know gives no item and is not counted.
        return equipped && BrinkoStatics::DoTypesMatch(&equipped->RuntimeType(), &item->RuntimeType());
    }));
}

void Inventory::SetItemState(std::string itemId, bool isNew) {
    if (PlayerItem* stack = FindStack(PlayerItems, itemId)) {
        stack->IsNew = isNew;
        // The badge share is cleared whichever state is set, even when the stack is marked as new.
        stack->NewCount = 0;
        OnItemNewUpdated.Raise(itemId);
    }
}

void Inventory::GiveItem(std::string itemId, int amount) {
    const auto item = ShipItem::GetItemById(itemId);
    if (!CanBeHeld(item)) {
        Log::Error("Inventory.GiveItem: COULDN'T FIND ITEM OR ITEM IS CONSUMABLE");
        return;
    }
    if (PlayerItem* stack = FindStack(PlayerItems, itemId)) {
        Increase(stack->Count, amount);
        Increase(stack->NewCount, amount);
        stack->IsNew = true;
    } else {
        // A new stack adds 1 to the badge whatever its size, while a later gift adds its full
        // amount. Two gifts of 3 give a Count of 3 and then 6, and a NewCount of 1 and then 4.
        PlayerItems.push_back({.ID = itemId, .Count = amount, .IsNew = true, .NewCount = 1});
    }

    // An inventory can be filled with no profile loaded; only the tutorial is then left out.
    // Summons have no window here.
    if (PlayerProfile::LoadedProfile && item->SlotType() != E_SLOT_TYPE::SUMMON) {
        const bool active = item->SlotType() == E_SLOT_TYPE::ACTIVE;
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(active ? E_GRAPHIC_WINDOW_TYPE::ACTIVES
                                                                   : E_GRAPHIC_WINDOW_TYPE::PASSIVES);
    }
}

// Raises the two item events that GiveItem leaves to its caller, once the stack has changed.
// Nothing is saved here.
void Inventory::GivePrizeItem(std::string itemId, int amount) {
    GiveItem(itemId, amount);
    OnItemQtyUpdated.Raise(itemId);
    OnItemNewUpdated.Raise(itemId);
}

void Inventory::GiveItemForMission(std::string itemId, int quantity) {
    const auto item = ShipItem::GetItemById(itemId);
    if (!item)
        Log::Error("Inventory.GiveItemForMission: CANNOT FIND ITEM WITH ID: {}", itemId);
    else if (!CanBeHeld(item))
        Log::Warning("Inventory.GiveItemForMission: Cannot Give Consumeable item: {}", itemId);
    else
        Acquire(itemId, quantity, E_ITEM_SOURCE::MISSION);
}

void Inventory::PurchaseItem(std::string itemId, int quantity) {
    const auto item = ShipItem::GetItemById(itemId);
    if (!item) {
        Log::Error("Inventory.PurchaseItem: CANNOT FIND ITEM WITH ID: {}", itemId);
    } else if (!CanBeHeld(item)) {
        Log::Error("Inventory.PurchaseItem: CANNOT give consumeable item: {}", itemId);
    } else {
        // Paid before Acquire, so that its event and its save already include the price. Nothing
        // here checks that the player can afford it.
        PlayerCurrency.TakeCurrency(item->Cost);
        Acquire(itemId, quantity, E_ITEM_SOURCE::PURCHASE_CURRENCY);
    }
}

// The stack grows first, so the ship's refresh and the listeners see the new stock, and the save
// comes last to store it all. Callers must have ruled out unknown items and consumables, because
// GiveItem refuses them while the steps after it would still run.
void Inventory::Acquire(const std::string& itemId, int quantity, E_ITEM_SOURCE source) {
    GiveItem(itemId, quantity);
    BrinkoAnalyticsManager::ItemAcquired(source, itemId);
    PlayerProfile::RefreshShipInventory();
    OnCurrencyUpdated.Raise();
    PlayerProfile::SaveProfile();
}

void Inventory::TakeItem(std::string itemId, int quantity) {
    // Loadouts are trimmed in the loaded profile, so this form suits only that profile's own
    // inventory.
    TakeItem(std::move(itemId), quantity, *PlayerProfile::LoadedProfile, CurrentShipId());
}

void Inventory::TakeItem(std::string itemId, int quantity, PlayerProfile& owner, std::string_view sailedShipId) {
    PlayerItem* stack = FindStack(PlayerItems, itemId);
    if (!stack)
        return;
    // May fall below zero, as when 5 are taken from 2, and the test below treats that like an
    // empty stack.
    stack->Count = SaturatingSubtract(stack->Count, quantity);
    stack->IsNew = false;
    Deplete(stack->NewCount, 1);

    const auto item = ShipItem::GetItemById(itemId);
    if (!item)
        return;
    if (stack->Count <= 0) {
        // The stack pointer is dead after this, so the unequipping works from the id and the
        // catalogue item. With none left, every ship loses the item, not just the one sailed.
        RemoveFirst(PlayerItems, *stack);
        owner.RemoveItemFromAllShips(item->SlotType(), itemId);
        return;
    }
    // This copy shares its slots with the owner's ship, so removing from it changes the profile.
    // With 3 equipped and 2 left, one is taken off.
    PlayerShip ship = owner.GetPlayerShip(sailedShipId);
    while (ship.GetEquippedItemCount(item->SlotType(), itemId) > stack->Count)
        ship.RemoveItem(item->SlotType(), itemId);
}

// The stock and the loadouts change before the first event. The ship in play is refreshed before
// OnItemRemoved and OnItemQtyUpdated, so their listeners find it without the lost copies. Saving
// is left to the callers, which differ in when they do it.
void Inventory::TakeAndAnnounce(const std::string& itemId, int quantity) {
    TakeItem(itemId, quantity);
    OnCurrencyUpdated.Raise();
    OnTransactionWithItem.Raise();
    PlayerProfile::RefreshShipInventory();
    OnItemRemoved.Raise();
    OnItemQtyUpdated.Raise(itemId);
}

void Inventory::TryTakeItem(std::string itemId, int quantity) {
    if (!OwnsItem(itemId))
        return;
    TakeAndAnnounce(itemId, quantity);
    PlayerProfile::SaveProfile();
    // Counts one parting for each call, whatever the quantity.
    BrinkoServicesManager::IncrementAchievement(Achievements::ItemsPartedWith, 1);
}

void Inventory::TakeItemForMission(std::string itemId, int quantity) {
    if (!OwnsItem(itemId))
        return;
    TakeAndAnnounce(itemId, quantity);
    // Outside a run the change stays in memory until something else saves.
    if (GameManager::GetPlayer(false))
        PlayerProfile::SaveProfile();
}

void Inventory::SellItem(std::string itemId, int quantity) {
    if (!OwnsItem(itemId))
        return;
    // The ownership check above guarantees a catalogue item, so its price can be read without a
    // null test. The payment goes in first so that TryTakeItem's event and save include it.
    PlayerCurrency.GiveCurrency(ShipItem::GetItemById(itemId)->SellCost());
    TryTakeItem(std::move(itemId), quantity);
}

} // namespace skerrow
