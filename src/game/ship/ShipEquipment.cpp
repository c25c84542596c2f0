/*
 * Keeps the items a ship carries and the bonuses to armor and speed. EquippedItems holds a list
 * for each slot type, with null for an empty slot. SetItems picks the owned items from the wanted
 * IDs and lets Equip exchange them slot by slot. The fitted items are copies of the assets, so the
 * lookups compare IDs.
 */
#include "game/ship/Ship.h"

#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {
namespace {

/// The cached speed changes too, so that the bonus outlasts a dash or a reset of the motor.
float ChangeTopSpeed(BoatMotor& motor, float amount) {
    // Both values move by the same amount, and the new top speed is returned for the log.
    motor.CachedMoveSpeed += amount;
    return motor.MaxSpeed += amount;
}

} // namespace

void Ship::SetItems(E_SLOT_TYPE slot, const std::vector<std::string>& items) {
    const Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    // One entry for each slot the ship has. With two slots, a third ID is ignored, and a single ID
    // leaves the second entry null, which empties that slot. IDs the profile does not own count as
    // empty too.
    ItemList wanted(GetNumSlotsByType(slot));
    for (int index = 0; index < CountOf(wanted); ++index)
        if (IsValidIndex(items, index) && inventory.OwnsItem(items[index]))
            wanted[index] = ShipItem::GetItemById(items[index]);

    // Equip reaches its slot with at(), which throws beyond the end, so the list must have its
    // size first.
    EquippedItems[slot].resize(wanted.size());
    for (int index = 0; index < CountOf(wanted); ++index)
        Equip(slot, index, wanted[index]);
}

void Ship::Equip(E_SLOT_TYPE slotType, int index, const ShipItem* asset) {
    if (const Held<ShipItem> old = EquippedItems[slotType].at(index)) {
        // Fitting the same item again keeps the running copy and its state, such as the cooldown.
        if (asset && old->ID == asset->ID)
            return;
        Guarded(old.Get(), [&] { old->OnItemEnd(); });
        Destroy(old.Get());
    }

    // Copied so that starting and using the item does not alter the shared asset.
    const Held<ShipItem> item = asset ? CopyAsset(*asset) : nullptr;
    EquippedItems[slotType].at(index) = item;
    // The copy is already in its slot when it starts, so OnItemBegin can find it through the ship,
    // and a fault there leaves it fitted.
    if (item)
        Guarded(item.Get(), [&] {
            item->Init();
            item->OnItemBegin(index);
        });
}

Ref<ShipItem> Ship::GetItemByTag(E_SLOT_TYPE slotType, int index) const {
    const auto* items = EquippedItems.Find(slotType);
    return items && IsValidIndex(*items, index) ? items->at(index).Get() : nullptr;
}

Ship::ItemList Ship::GetItemsBySlot(E_SLOT_TYPE slotType) const {
    const auto* items = EquippedItems.Find(slotType);
    return items ? ItemList(items->begin(), items->end()) : ItemList();
}

Ship::ItemList Ship::GetAllItems() const {
    ItemList all;
    for (const auto& [slotType, items] : EquippedItems)
        all.insert(all.end(), items.begin(), items.end());
    return all;
}

Ref<ShipItem> Ship::GetEquippedItem(std::string_view itemId) const {
    for (ShipItem* item : GetAllItems())
        if (item && item->ID == itemId)
            return item;
    return nullptr;
}

bool Ship::IsItemEquipped(E_SLOT_TYPE slotType, std::string_view itemId) const {
    return EquippedItems.Find(slotType) && GetEquippedItem(itemId);
}

bool Ship::IsItemEquipped(const ShipItem* item) const {
    return item && IsItemEquipped(item->SlotType(), item->ID);
}

bool Ship::IsItemEquipped(std::string_view itemId) const {
    const ShipItem* item = GetEquippedItem(itemId);
    return item && EquippedItems.Find(item->SlotType());
}

int Ship::FindSlotIndexByItem(std::string_view itemID) const {
    const Ref<ShipItem> item = GetEquippedItem(itemID);
    // Counts within the item's own slot type: the second passive item has index 1, however many
    // active ones there are. An item that is not fitted gives -1.
    return item ? IndexOf(GetItemsBySlot(item->SlotType()), item) : -1;
}

Ref<ShieldItem> Ship::FirstShield() const {
    for (ShipItem* item : GetAllItems())
        if (auto* shield = As<ShieldItem>(item))
            return shield;
    return nullptr;
}

int Ship::GetShieldHealth() const {
    const GameManager* game = GameManager::Instance();
    if (game && game->CurrentGameState == GameManager::GameState::PREBEGIN)
        return 0;
    const ShieldItem* shield = FirstShield();
    // Capped for the caller only: a shield of 150 on a ship with 100 initial health reads as 100,
    // while the shield keeps its 150.
    return shield ? std::min(shield->ShieldHealth, InitialHealth) : 0;
}

void Ship::GiveArmor(float amount) {
    // Held between 0 and 1 because Hit uses it as a share: 0.75 plus 0.5 gives 1, and the excess
    // is not remembered.
    CurrentArmor = Clamp01(CurrentArmor + amount);
    PlayerHealthContainer::Container().UpdateHealth();
}

void Ship::GiveSpeed(float amount) {
    // The speed changes inside the argument of the log call, so removing this line would remove
    // the bonus as well. The same holds for TakeSpeed.
    Log::Info("Give speed: {}", ChangeTopSpeed(*MotorComponent(), amount));
}

void Ship::TakeSpeed(float amount) {
    Log::Info("Take speed: {}", ChangeTopSpeed(*MotorComponent(), -amount));
}

} // namespace skerrow
