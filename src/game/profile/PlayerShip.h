#pragma once

#include "engine/base/OrderedMap.h"
#include "game/ship/SlotType.h"

#include <memory>
#include <string>
#include <vector>

namespace skerrow {

/// An owned ship and the ids of the items in its slots. An empty text, or any id that names no item, is an empty slot.
/// Copies share their slots, so a change through the result of PlayerProfile::GetPlayerShip is a change to the profile.
class PlayerShip {
public:
    using Loadout = OrderedMap<E_SLOT_TYPE, std::vector<std::string>>;

    PlayerShip() = default;
    explicit PlayerShip(std::string shipId) : ShipId(std::move(shipId)) {}

    std::string ShipId;

    const Loadout& EquippedItems() const { return *Equipment; }
    /// Empty slots included.
    std::vector<std::string> GetAllItems() const;
    std::vector<std::string> GetItemsBySlot(E_SLOT_TYPE slotType) const;
    int GetEquippedItemCount(E_SLOT_TYPE slotType, std::string_view itemId) const;

    /// Becomes the starting ship with its cannon.
    void SetDefaultShip();
    /// Replaces every slot of the type, unless no ids are given. An item of another slot type leaves its slot empty.
    void GiveItems(E_SLOT_TYPE slotType, const std::vector<std::string>& itemIds);
    /// False when the ship has no such slot. The item's own slot type is not checked.
    bool GiveItemAtIndex(E_SLOT_TYPE slotType, std::string_view itemId, int index);

    /// Empties the first slot that holds the item.
    bool RemoveItem(E_SLOT_TYPE slotType, std::string_view itemId);
    bool RemoveItem(E_SLOT_TYPE slotType, int index);
    void RemoveAllOfItem(E_SLOT_TYPE slotType, std::string_view itemId);
    void RemoveAllItems();

private:
    std::shared_ptr<Loadout> Equipment = std::make_shared<Loadout>();
};

} // namespace skerrow
