#pragma once

#include "game/progression/wheel/BrinkoPrize.h"

namespace skerrow {

/// Draws the prizes of one wheel. Of the prizes that are not currency, each is drawn at most once by one generator,
/// so a wheel never shows the same one twice; gold and gems may repeat.
class GenerateBrinkoPrizes {
public:
    static constexpr int MAX_GOLD_PRIZES = 4;
    static constexpr float CHANCE_FOR_GOLD_PRIZE = 0.75f;
    static constexpr float CHANCE_FOR_GEMS_PRIZE = 0.75f;

    /// Each initialised, in random order.
    std::vector<Held<BrinkoPrize>> GenerateRandomPrizes(E_ITEM_RARITY rarity, int numPrizes);
    /// A replacement of about that rarity for a prize won from a wheel that holds these.
    Held<BrinkoPrize> GetRandomPrize(const std::vector<Held<BrinkoPrize>>& prizes, E_ITEM_RARITY rarity);

    Held<BrinkoPrize> GetRandomPrizeOfRarity(E_ITEM_RARITY rarity);
    static Held<BrinkoPrize> GetRandomGoldPrize(E_ITEM_RARITY rarity);
    /// A gem that none of the prizes pays yet, or else a prize of the rarity.
    Held<BrinkoPrize> GetRandomCurrencyPrize(const std::vector<Held<BrinkoPrize>>& prizes, E_ITEM_RARITY rarity);
    static bool CanGenerateGemsPrize(const std::vector<Held<BrinkoPrize>>& prizes);
    /// 4 for a common wheel, down to 1 for a legendary one.
    static int GoldCap(E_ITEM_RARITY rarity);
    static std::string CurvePath(E_ITEM_RARITY rarity);

    const std::vector<Ref<BrinkoPrize>>& Pool();

private:
    std::optional<std::vector<Ref<BrinkoPrize>>> PrizePool;
};

} // namespace skerrow
