#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// The cargo of a fetch mission.
// PENDING: the item itself.
class Item_Fetch : public ShipItem {
    REFLECTED(Item_Fetch);
};

} // namespace skerrow
