#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

ENUM(E_REPAIR_TYPE, NONE = -1, SLIGHT, STANDARD, FULL);

/// One repair offer: how much it mends, what it costs in gold, and how its buttons and windows look and sound.
class HealthWindowSettings : public Asset {
    REFLECTED(HealthWindowSettings);

public:
    E_REPAIR_TYPE Repair = E_REPAIR_TYPE::NONE;
    E_DEDICATED_GAME_SFX PurchaseSFX = E_DEDICATED_GAME_SFX::NONE;
    E_DEDICATED_GAME_SFX RepairSFX = E_DEDICATED_GAME_SFX::NONE;
    /// Also mends the friendly ships, and then heals by its repair level instead of by the player's level.
    bool IsFleetHeal = false;
    Color HealGearColor = Color::White;
    std::string HealIconName;
    std::string HealName;
    /// In gold.
    int HealCost = 0;
    int LowHealAmount = 100;
    int MidHealAmount = 100;
    int HighHealAmount = 100;

    E_REPAIR_TYPE RepairType() const { return Repair; }
    E_DEDICATED_GAME_SFX OnPurchaseSFX() const { return PurchaseSFX; }
    E_DEDICATED_GAME_SFX OnRepairSFX() const { return RepairSFX; }
    bool FleetHeal() const { return IsFleetHeal; }
    Color GearColor() const { return HealGearColor; }
    const std::string& IconName() const { return HealIconName; }
    const std::string& Name() const { return HealName; }
    int Cost() const { return HealCost; }

    /// A fleet offer by its repair level; any other by the loaded profile's level, as captains' ships grow.
    int GetHealAmount() const;
    int GetCost() const { return HealCost; }

    /// The levels from which an ordinary offer gives its middle and its high amount.
    static constexpr int MidHealLevel = 10;
    static constexpr int HighHealLevel = 20;
};

} // namespace skerrow
