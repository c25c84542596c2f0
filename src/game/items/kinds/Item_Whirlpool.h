#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// Opens a whirlpool on the water that draws the other side in.
// PENDING: the whirlpool itself; this stands in until the hazard items land.
class Item_Whirlpool : public ShipItem {
    REFLECTED(Item_Whirlpool);

public:
    virtual void SetupWhirlpool(Vec3 position);
};

} // namespace skerrow
