/*
 * Keeps the item ids in one list per slot type, where a position in the list is a slot and an
 * empty text marks a free one. Readers go through Find and take a type without a list as having no
 * slots. GiveItems builds a whole list at the size the ship allows, while both forms of RemoveItem
 * end in GiveItemAtIndex with an empty id.
 */
#include "game/profile/PlayerShip.h"

#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/ship/Ship.h"

namespace skerrow {

std::vector<std::string> PlayerShip::GetAllItems() const {
    std::vector<std::string> all;
    for (const auto& [slotType, slots] : *Equipment)
        all.insert(all.end(), slots.begin(), slots.end());
    return all;
}

std::vector<std::string> PlayerShip::GetItemsBySlot(E_SLOT_TYPE slotType) const {
    const auto* slots = Equipment->Find(slotType);
    return slots ? *slots : std::vector<std::string>();
}

// An empty id counts as 0, not as the number of free slots.
int PlayerShip::GetEquippedItemCount(E_SLOT_TYPE slotType, std::string_view itemId) const {
    const auto* slots = Equipment->Find(slotType);
    return slots && !itemId.empty() ? static_cast<int>(std::ranges::count(*slots, itemId)) : 0;
}

void PlayerShip::SetDefaultShip() {
    // Must come before GiveItems, which sizes the list by ShipId.
    ShipId = GameManager::StartingShipID;
    GiveItems(E_SLOT_TYPE::PASSIVE, {"Cannon"});
}

void PlayerShip::GiveItems(E_SLOT_TYPE slotType, const std::vector<std::string>& itemIds) {
    if (itemIds.empty())
        return;
    // Surplus ids are dropped, and slots without an id stay free: two ids for three slots leave
    // the last one empty.
    std::vector<std::string> slots(Ship::GetNumOfSlotsByTag(ShipId, slotType));
    for (size_t i = 0; i < std::min(slots.size(), itemIds.size()); ++i) {
        const auto item = ShipItem::GetItemById(itemIds[i]);
        // An id that names no item is stored as it stands.
        if (!item || item->SlotType() == slotType)
            slots[i] = itemIds[i];
    }
    (*Equipment)[slotType] = std::move(slots);
}

bool PlayerShip::GiveItemAtIndex(E_SLOT_TYPE slotType, std::string_view itemId, int index) {
    const auto* existing = Equipment->Find(slotType);
    // An existing list decides the count; the ship is asked only when the type has none yet.
    const int numSlots = existing ? CountOf(*existing) : Ship::GetNumOfSlotsByTag(ShipId, slotType);
    if (index < 0 || index >= numSlots)
        return false;
    std::vector<std::string>& slots = (*Equipment)[slotType];
    slots.resize(numSlots);
    slots[index] = itemId;
    return true;
}

bool PlayerShip::RemoveItem(E_SLOT_TYPE slotType, std::string_view itemId) {
    // Without the check for an empty id, the search could match a free slot and report a removal.
    return !itemId.empty() && RemoveItem(slotType, IndexOf(GetItemsBySlot(slotType), itemId));
}

bool PlayerShip::RemoveItem(E_SLOT_TYPE slotType, int index) {
    // A type without a list has nothing to remove, so this fails before GiveItemAtIndex could
    // create one.
    return Equipment->Find(slotType) && GiveItemAtIndex(slotType, "", index);
}

void PlayerShip::RemoveAllOfItem(E_SLOT_TYPE slotType, std::string_view itemId) {
    // The id is copied first, since the view may point into a slot that is being overwritten.
    if (auto* slots = Equipment->Find(slotType))
        std::ranges::replace(*slots, std::string(itemId), std::string());
}

void PlayerShip::RemoveAllItems() {
    for (auto& [slotType, slots] : *Equipment)
        std::ranges::fill(slots, std::string());
}

} // namespace skerrow
