/*
 * Stores the wheel as texts and converts them to and from prize objects. SetPrizes keeps each
 * prize's id and amount, and GetPrizes looks the id up again and restores the amount. Both sides
 * always have NUM_WHEEL_PRIZES entries, so positions match the segments.
 */
#include "game/profile/records/SavedSpinToWinData.h"

#include "game/core/BrinkoStatics.h"
#include "game/progression/wheel/BrinkoPrize.h"
#include "game/progression/wheel/GenerateBrinkoPrizes.h"

namespace skerrow {

SavedSpinToWinData::SavedSpinToWinData(int numSpins)
    : NumFreeSpins(numSpins), UpgradeExpirationDate(Clock::Now() + TimeSpan::Days(1)) {
    // Rarity already holds its default here, since members are initialised before the body runs.
    SetPrizes(GenerateBrinkoPrizes().GenerateRandomPrizes(Rarity, BrinkoStatics::NUM_WHEEL_PRIZES));
}

void SavedSpinToWinData::DecreaseSpinCount() {
    // Five spins become one, and one becomes none.
    NumFreeSpins = NumFreeSpins > 1 ? 1 : 0;
}

std::vector<Held<BrinkoPrize>> SavedSpinToWinData::GetPrizes() const {
    std::vector<Held<BrinkoPrize>> prizes(BrinkoStatics::NUM_WHEEL_PRIZES);
    for (size_t i = 0; i < std::min(prizes.size(), Prizes.size()); ++i) {
        if (const BrinkoPrize* original = BrinkoPrize::GetPrizeByID(Prizes[i].ID)) {
            prizes[i] = CopyAsset(*original);
            // The amount goes into the copy, so the prize found by id keeps its own.
            prizes[i]->SetPrizeAmountFromText(Prizes[i].Amount);
        }
    }
    return prizes;
}

void SavedSpinToWinData::SetPrizes(const std::vector<Held<BrinkoPrize>>& prizes) {
    Prizes.assign(BrinkoStatics::NUM_WHEEL_PRIZES, {});
    for (size_t i = 0; i < std::min(prizes.size(), Prizes.size()); ++i)
        if (prizes[i])
            Prizes[i] = {prizes[i]->ID, prizes[i]->GetPrizeAmountText()};
}

} // namespace skerrow
