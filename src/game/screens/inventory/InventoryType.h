#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What the inventory is opened for.
ENUM(E_INVENTORY_TYPE, PREVIEW, BUY, MISSION, SELL);

/// Whether the inventory lays out the player's own cards, which can be dragged onto the ship.
inline bool IsEquipMode(E_INVENTORY_TYPE type) {
    return type == E_INVENTORY_TYPE::MISSION || type == E_INVENTORY_TYPE::SELL;
}

} // namespace skerrow
