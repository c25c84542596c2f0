/*
 * Prices rank in emeralds and sells it, either up to the current tier's requirement or up to the
 * last one. A click opens a confirmation window tied to the matching buy method; on confirmation
 * the emeralds are taken, the rank is raised and saved, and the newly reached tiers go through the
 * claim queue. Prices depend on the saved tier index, so SetPrices and the buy methods first catch
 * it up with the rank.
 */
#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/base/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassTier.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

using namespace BattlePass;

namespace {

constexpr int PricePerTier = 10;
constexpr int SeasonPrice = 250;

// The price falls as the delta grows but never below 1: a delta of 0.3 costs 7, while a delta of 1
// comes to 0 and is raised to 1.
int TierPrice() {
    return std::clamp(RoundToInt((1 - LoadedPass().GetTierDelta()) * PricePerTier), 1, PricePerTier);
}

} // namespace

float UIBattlePassMenu::GetProgressBarValue() const {
    const int last = LastRequiredRank();
    // Without a positive last rank the season counts as complete, which also avoids dividing by
    // zero. Rank 12 of 48 gives 0.25.
    return last < 1 ? 1 : static_cast<float>(LoadedPass().Rank) / static_cast<float>(last);
}

int UIBattlePassMenu::GetFinishRankPrice() const {
    return GetProgressBarValue() >= 1 ? 0 : TierPrice();
}

int UIBattlePassMenu::GetFinishSeasonPrice() const {
    if (GetProgressBarValue() >= 1)
        return 0;
    // Each tier behind the index takes 10 off, and the current tier counts at its reduced price:
    // index 3 with a tier price of 7 gives 250 - 30 + 7 - 10 = 217.
    return std::clamp(SeasonPrice - PricePerTier * TierIndex(), 1, SeasonPrice) + TierPrice() - PricePerTier;
}

// The saved index only moves one tier per gain of rank, so it can trail a rank that has passed several tiers. Left
// behind, Finish Rank would sell rank the player already has, and the season's price would count tiers already reached.
void UIBattlePassMenu::CatchUpTierIndex() {
    SavedBattlePassData& pass = LoadedPass();
    // Stops at LastTier, so the index does not run past the final tier even when the rank meets
    // every requirement.
    while (pass.TierIndex < LastTier && pass.Rank >= RequiredRankOf(pass.TierIndex))
        ++pass.TierIndex;
}

void UIBattlePassMenu::SetPrices() {
    CatchUpTierIndex();
    SetFinishRankText(GetFinishRankPrice());
    SetFinishSeasonText(GetFinishSeasonPrice());
}

void UIBattlePassMenu::SetFinishRankText(int price) {
    if (BuyTierButton)
        BuyTierButton->SetAvailable(price > 0);
    if (FinishRank)
        FinishRank->Text = fmt::format("<sprite index=3>{} Finish Rank", price);
}

void UIBattlePassMenu::SetFinishSeasonText(int price) {
    if (BuyAllTiersButton)
        BuyAllTiersButton->SetAvailable(price > 0);
    if (FinishSeason)
        FinishSeason->Text = fmt::format("<sprite index=3>{} Finish Season", price);
}

void UIBattlePassMenu::OnFinishRankClick() {
    OpenFinishWindow("Finish Rank", TierIndex(), GetFinishRankPrice(), &UIBattlePassMenu::BuyCurrentTier);
}

void UIBattlePassMenu::OnFinishSeasonClick() {
    OpenFinishWindow("Finish Season", LastTier, GetFinishSeasonPrice(), &UIBattlePassMenu::BuyAllTiers);
}

void UIBattlePassMenu::OpenFinishWindow(std::string_view title, int row, int price, void (UIBattlePassMenu::*buy)()) {
    PlayButtonPush();
    CatchUpTierIndex();
    if (TierIndex() >= BattlePassSeason::TierCount || GetFinishRankPrice() < 1 || price < 1)
        return;
    // The row serves just for the window's icon, without which no window opens; what is bought
    // depends on buy.
    if (row < 0 || row >= CountOf(tiers) || !tiers[row] || !tiers[row]->GetFreeIcon())
        return;
    BrinkoAdManager::HideBannerAd();
    const Ref<UIConfirmationWindow> window =
        UIConfirmationWindow::OpenWindow(title, *tiers[row]->GetFreeIcon(), "Gold_Pirate_Hat",
                                         Currency{.Emerald = price}, true, E_DEDICATED_GAME_SFX::PURCHASE_ITEM);
    if (!window)
        return;
    // buy carries the choice of purchase, so one handler serves both buttons.
    window->OnWindow.Add(this, [this, buy] {
        (this->*buy)();
        BrinkoAdManager::ShowBannerAd();
    });
    window->OnCancel.Add(this, [] { BrinkoAdManager::ShowBannerAd(); });
}

void UIBattlePassMenu::BuyTier(int tierIndex) {
    CatchUpTierIndex();
    // The index passed in was read before the catch-up and may lag behind it.
    tierIndex = std::max(tierIndex, TierIndex());
    // Charged before the rank rises, since the new rank would change the price.
    PlayerProfile::LoadedProfile->PlayerInventory.TakeCurreny(Currency{.Emerald = GetFinishRankPrice()});
    AddRankToRequirement(tierIndex);
    SaveProfile();
    GetAvailableRewards(availableRewards);
    SetTierUI(tierIndex);
    SetProgressBar();
    ClaimNextTier();
    // ClaimNextTier refreshes the prices only for an empty queue or a finished season, so they are
    // set once more here.
    SetPrices();
}

void UIBattlePassMenu::BuyAllTiers() {
    CatchUpTierIndex();
    PlayerProfile::LoadedProfile->PlayerInventory.TakeCurreny(Currency{.Emerald = GetFinishSeasonPrice()});
    AddRankToRequirement(LastTier);
    SaveProfile();
    GetAvailableRewards(availableRewards);
    SetAllTierUI();
    ClaimNextTier();
}

void UIBattlePassMenu::AddRankToRequirement(int tierIndex) {
    const Ref<BattlePassSeason> season = Season();
    if (!season || tierIndex < 0 || tierIndex >= CountOf(season->Tiers))
        return;
    const int missing = std::abs(season->Tiers[tierIndex].RequiredRank - LoadedPass().Rank);
    if (missing > 0)
        LoadedPass().GiveRank(missing);
}

void UIBattlePassMenu::CheatAddRank(int rank) {
    LoadedPass().GiveRank(rank);
    SetProgressBar();
    SetPrices();
    if (GetAvailableRewards(availableRewards))
        ClaimNextTier();
}

} // namespace skerrow
