#pragma once

#include "game/items/ShipItem.h"
#include "game/ship/PerkType.h"

namespace skerrow {

class PlayerPerk;

/// A reward that patches the ship up over a few seconds.
class Item_Scrap : public ShipItem {
    REFLECTED(Item_Scrap);

public:
    int HealthToGive = 0;

    bool TryGiveAsReward(E_ITEM_SOURCE source) override;
    std::string GetItemStatsForCard() const override;
};

/// A reward that starts a timed boost, or extends the one that is running.
class Item_Perk : public ShipItem {
    REFLECTED(Item_Perk);

public:
    Ref<PlayerPerk> PerkToGive;

    /// Explains boosts, unless the profile has seen that already.
    static void TryShowBoostTutorial();

    E_PERK_TYPE PerkType() const;
    int DayDuration() const;
    int HourDuration() const;
    int MinuteDuration() const;
    std::string GetPerkShortDescription() const;
    std::string GetBattlePassDescription() const;

    bool TryGiveAsReward(E_ITEM_SOURCE source) override;
    std::string GetItemStatsForCard() const override;
    std::string GetItemLongDescriptionForCaptainsLog() const override { return GetItemStatsForCard(); }
};

} // namespace skerrow
