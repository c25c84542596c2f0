#pragma once

#include "game/items/ShipItem.h"

// Items that leave a hazard on the water near the ship.
namespace skerrow {

/// Launches a spinning wheel of blades that rises, shreds what comes near and smashes down with a splash.
class Item_WheelOfDeath : public ShipItem {
    REFLECTED(Item_WheelOfDeath);

public:
    float MoveTime = 1;
    float Height = 2;
    float StayTime = 3;
    float ActivationDelay = 3;
    /// An equipped copy takes it from its SPLASH entry.
    float SplashRadius = 2;

    void OnItemBegin(int idx) override;
    void Fire() override;
};

/// Tosses a trap astern that snaps shut on the first enemy to sail into it.
class Item_SteelTrap : public ShipItem {
    REFLECTED(Item_SteelTrap);

public:
    /// The reach that its card gives, whatever the settings.
    static constexpr float CardRange = 0.7f;

    float TravelTime = 0.5f;
    /// How far astern it lands.
    float ThrowDistance = 0.5f;
    float Height = 0.5f;
    float Lifetime = 5;

    std::string GetItemStatsForCard() const override;
    void Fire() override;
};

} // namespace skerrow
