#pragma once

#include "engine/assets/Asset.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

/// What one segment of the prize wheel gives.
class BrinkoPrize : public Asset {
    REFLECTED(BrinkoPrize);

public:
    static const std::vector<Ref<BrinkoPrize>>& AllPrizes();
    static Ref<BrinkoPrize> GetPrizeByID(std::string_view id);

    /// The key under which a profile saves the prize.
    std::string ID;
    E_ITEM_RARITY Rarity{};

    virtual std::string GetPrizeAmountText() { return {}; }
    virtual void SetPrizeAmountFromText(std::string_view) {}

    // PENDING: the prize kinds, and showing and giving a prize
};

} // namespace skerrow
