#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// A reward that is used up as it is given, and never reaches the inventory. The amount lives in the asset, which is
/// shared: drawing the same consumable again rolls it anew.
class ConsumableItem : public ShipItem {
    REFLECTED(ConsumableItem);

public:
    bool ShouldRound = false;
    int RoundToNearest = 10;
    IntRange AmountToGiveRange{1, 4};
    /// Set by Init or SetSaveData.
    int Amount = 0;

    int GetRandomAmount(IntRange range) const;

    void Init() override;
    bool TryGiveAsReward(E_ITEM_SOURCE source) override;
    std::string GetItemStatsForCard() const override { return std::to_string(Amount); }
    std::string GetItemShortDescriptionForCaptainsLog() const override { return std::to_string(Amount); }
    std::string GetItemLongDescriptionForCaptainsLog() const override { return std::to_string(Amount); }
    std::string GenerateSaveData() override;
    void SetSaveData(std::string_view data) override;

    /// To the loaded profile.
    virtual void GiveConsumableReward() = 0;
};

} // namespace skerrow
