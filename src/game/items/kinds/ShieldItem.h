#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

// PENDING: everything but the points that absorb hits.
class ShieldItem : public ShipItem {
    REFLECTED(ShieldItem);

public:
    int ShieldHealth = 0;
    int MaxShieldHealth = 0;
};

} // namespace skerrow
