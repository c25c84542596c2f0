#pragma once

#include "game/ship/SlotType.h"

#include <string>

namespace skerrow {

class DataNode;
class ShipItem;

/// One item slot of a ship. In content it is the name of its type.
struct SlotData {
    E_SLOT_TYPE Type = E_SLOT_TYPE::ACTIVE;

    /// The sprite that the slot shows while it is empty.
    std::string GetEmptyIcon() const;
    // Both are false for an item that does not exist.
    bool IsMatchingSlot(const ShipItem* item) const;
    bool IsMatchingSlot(std::string_view itemID) const;

    bool operator==(const SlotData&) const = default;
    bool Equals(const SlotData& other) const { return *this == other; }
    bool Equals(const ShipItem* item) const { return IsMatchingSlot(item); }
    bool Equals(std::string_view itemID) const { return IsMatchingSlot(itemID); }
    std::string ToString() const;

    /// What the player is told on dropping an item of this kind on a slot of another.
    static std::string HandleErrorMessage(E_SLOT_TYPE slot);
};

void ReadValue(const DataNode& node, SlotData& slot);

} // namespace skerrow
