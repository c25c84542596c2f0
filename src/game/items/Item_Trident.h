#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// The weapon that the story's three pieces make.
// PENDING: the item itself.
class Item_Trident : public ShipItem {
    REFLECTED(Item_Trident);
};

} // namespace skerrow
