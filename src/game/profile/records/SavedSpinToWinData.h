#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class BrinkoPrize;

/// The player's prize wheel.
struct SavedSpinToWinData {
    struct PrizeData {
        std::string ID;
        /// In the prize's own text form.
        std::string Amount;

        bool operator==(const PrizeData&) const = default;
    };

    /// A common wheel with newly drawn prizes, which lasts a day.
    explicit SavedSpinToWinData(int numSpins);

    int NumFreeSpins;
    /// A profile read after this moment gets a new wheel, and with it the day's free spin.
    DateTime UpgradeExpirationDate;
    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;
    std::vector<PrizeData> Prizes;

    /// Never leaves more than one spin.
    void DecreaseSpinCount();
    /// A copy for each segment of the wheel; empty where the prize is unknown.
    std::vector<Held<BrinkoPrize>> GetPrizes() const;
    void SetPrizes(const std::vector<Held<BrinkoPrize>>& prizes);

    bool operator==(const SavedSpinToWinData&) const = default;
};

} // namespace skerrow
