#pragma once

#include "game/items/ShipItem.h"
#include "game/weapons/Projectile_Torpedo.h"

namespace skerrow {

/// A torpedo tube: the torpedo runs out to one side for a moment and then hunts its target through the water.
class Item_Torpedo : public ShipItem {
    REFLECTED(Item_Torpedo);

public:
    TorpedoProperties TorpedoProps;
    std::shared_ptr<TargetInfoData> TargetInfo;

    bool GetTargets() override;
    void Fire() override;
    /// From the player's ship at a given unit, leaving the cooldown alone.
    void FireToTarget(IDamageable* target);

private:
    void Launch(IShip& ship, IDamageable* target);
};

} // namespace skerrow
