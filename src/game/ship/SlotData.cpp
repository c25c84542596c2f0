/*
 * Matches items to a ship's slots by type and supplies the texts and icon that go with a slot.
 */
#include "game/ship/SlotData.h"

#include "engine/assets/DataNode.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/items/ShipItem.h"

namespace skerrow {

std::string SlotData::GetEmptyIcon() const {
    return std::string(BrinkoStatics::GetEmptyItemSpriteName(Type));
}

bool SlotData::IsMatchingSlot(const ShipItem* item) const {
    return item && item->SlotType() == Type;
}

bool SlotData::IsMatchingSlot(std::string_view itemID) const {
    // An unknown id relies on the null check of the other overload to come out as false.
    return IsMatchingSlot(ShipItem::GetItemById(itemID));
}

std::string SlotData::ToString() const {
    return fmt::format("type {}", Type);
}

std::string SlotData::HandleErrorMessage(E_SLOT_TYPE slot) {
    switch (slot) {
    case E_SLOT_TYPE::ACTIVE:
        // Split from the other kinds only for the article: "an" before Active, "a" before Passive
        // and Summon.
        return fmt::format("You cannot place an {} item on this slot!", FirstLetterUppercase(slot));
    case E_SLOT_TYPE::PASSIVE:
    case E_SLOT_TYPE::SUMMON:
        return fmt::format("You cannot place a {} item on this slot!", FirstLetterUppercase(slot));
    }
    // Reached only by a value outside the enum.
    return {};
}

void ReadValue(const DataNode& node, SlotData& slot) {
    slot.Type = node.As<E_SLOT_TYPE>();
}

} // namespace skerrow
