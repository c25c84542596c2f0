#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// Launches a torpedo that runs on the water and seeks its target.
// PENDING: the launch and its seeking; this stands in until the torpedo items land.
class Item_Torpedo : public ShipItem {
    REFLECTED(Item_Torpedo);

public:
    /// From the player's ship at that unit, leaving the cooldown alone.
    virtual void FireToTarget(IDamageable* target);
};

} // namespace skerrow
