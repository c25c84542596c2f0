/*
 * Sells the wheel a step up in rarity and refills it to match. UpgradeWheelRarity puts the price
 * in PendingCost and opens a confirmation window; confirming raises WheelRarity, updates the
 * loaded profile and its timer, takes the price and starts GeneratePrizes. That routine swaps the
 * sprites, builds the segments one by one, then stores and saves the finished wheel. Everything
 * after the confirmation reads WheelRarity, so it has to change first.
 */
#include "game/progression/wheel/UISpinToWin.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

/// How long the wheel waits before it fills with the new rarity's prizes.
constexpr float RefillDelay = 0.5f;

// Clamps the rarity to the list: with four sprites, a value of 6 gives index 3 and a negative one
// gives index 0. The empty case leaves early because size() - 1 would wrap around.
const std::string* AtRarity(const std::vector<std::string>& sprites, E_ITEM_RARITY rarity) {
    if (sprites.empty())
        return nullptr;
    return &sprites[std::clamp<size_t>(static_cast<size_t>(std::max(ToInt(rarity), 0)), 0, sprites.size() - 1)];
}

} // namespace

// The pointer leads into UpgradeData itself, so it holds only while that vector is unchanged. If
// two entries share a rarity, the first wins.
const UpgradeCostData* UISpinToWin::CostOf(E_ITEM_RARITY rarity) const {
    const auto found = std::ranges::find(UpgradeData, rarity, &UpgradeCostData::Rarity);
    return found == UpgradeData.end() ? nullptr : &*found;
}

void UISpinToWin::ShowUpgradeCost() {
    const UpgradeCostData* cost = CostOf(RarityAbove(WheelRarity));
    if (UpgradeCostText)
        UpgradeCostText->Text = std::to_string(cost ? cost->Cost.Gold : 0);
}

void UISpinToWin::ShowRaritySprites() {
    if (WheelSprite)
        if (const std::string* sprite = AtRarity(WheelRaritySprites, WheelRarity))
            WheelSprite->Image = *sprite;
    if (NamePlateSprite)
        if (const std::string* sprite = AtRarity(NamePlateRaritySprites, WheelRarity))
            NamePlateSprite->Image = *sprite;
}

void UISpinToWin::UpgradeWheelRarity() {
    PlayButtonPush();
    const UpgradeCostData* data = CostOf(static_cast<E_ITEM_RARITY>(ToInt(WheelRarity) + 1));
    // Kept in a member because the answer arrives later, and the price taken must be the one the
    // window showed.
    PendingCost = data ? data->Cost : Currency{};
    BrinkoAdManager::HideBannerAd();
    const Sprite* icon = data && data->SpriteGo ? data->SpriteGo.Get() : WheelSprite.Get();
    if (!icon)
        return;
    if (const Ref<UIConfirmationWindow> window = UIConfirmationWindow::OpenWindow(
            "Upgrade Wheel\nLasts 24 Hrs", *icon, PendingCost, true, E_DEDICATED_GAME_SFX::MAKE_TRANSACTION)) {
        window->OnWindow.Add(this, &UISpinToWin::OnUpgradeConfirmed);
        window->OnCancel.Add(this, &UISpinToWin::OnUpgradeCancelled);
    }
}

void UISpinToWin::OnUpgradeConfirmed() {
    WheelRarity = RarityAbove(WheelRarity);
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (profile) {
        profile->SetWheelRarity(WheelRarity);
        profile->IncreaseWheelRarityExpirationDate();
    }
    // The routine waits RefillDelay before it touches the wheel, so the rest of this handler,
    // payment included, is done before it saves.
    StartRoutine(GeneratePrizes(WheelRarity));
    ShowUpgradeCost();
    BrinkoAdManager::ShowBannerAd();
    SetActiveIfPresent(TimerHolder, true);
    if (profile) {
        // Read back after the profile has moved the date, so the timer text counts to the new
        // expiry.
        ExpireDate = profile->GetSpinToWinUpgradeExpireDate();
        if (TimerText)
            TimerText->Text = TimerFormatted();
        profile->PlayerInventory.TakeCurreny(PendingCost);
    }
}

void UISpinToWin::OnUpgradeCancelled() {
    BrinkoAdManager::ShowBannerAd();
}

// Input stays blocked from here to the last line. With eight prizes and the default gap that is
// 0.5 + 8 * 0.35 = 3.3 seconds.
Routine UISpinToWin::GeneratePrizes(E_ITEM_RARITY rarity) {
    BlockInput(true);
    co_await Seconds(RefillDelay);
    ShowRaritySprites();
    IsWheelBuilding = true;
    if (UpgradeSound)
        UpgradeSound->Play();
    if (UpgradeParticle) {
        UpgradeParticle->Self().SetActive(true);
        UpgradeParticle->Play();
    }
    ClearWheel();
    const std::vector<Held<BrinkoPrize>> prizes =
        PrizeGenerator.GenerateRandomPrizes(rarity, BrinkoStatics::NUM_WHEEL_PRIZES);
    for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
        // The effect runs as the segment's own routine, so the loop keeps its pace whatever the
        // effect's length.
        if (const Ref<BrinkoPrizeWheelPart> segment = AddSegment(i))
            segment->StartRoutine(segment->PlayGetNewPrizeEffect(prizes[i]));
        co_await Seconds(TimeBetweenNewPrize);
        AddPeg(i);
    }
    RefreshWheelParts();
    IsWheelBuilding = false;
    // Stored only once the last segment is in, so the profile never receives a half-built wheel
    // from here.
    StorePrizes();
    PlayerProfile::SaveProfile();
    BlockInput(false);
}

} // namespace skerrow
