#pragma once

#include "game/progression/wheel/BrinkoPrize.h"

namespace skerrow {

/// Draws the prizes of one wheel.
class GenerateBrinkoPrizes {
public:
    std::vector<Held<BrinkoPrize>> GenerateRandomPrizes(E_ITEM_RARITY, int /*numPrizes*/) {
        return {}; // PENDING: the draw
    }
};

} // namespace skerrow
