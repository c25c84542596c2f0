/*
 * Opens the window that describes one battle pass reward, and handles the row's buttons that lead
 * to it. A UIRewardButton turns its tier index into either the season's tier or one built around a
 * recorded chest, and passes it to OpenWindow, which copies the template and fills in each part.
 * Whether the reward is claimed, and the rank it needs, are looked up by the tier's Tier number,
 * so that number must be the index of the saved tier. The window hides itself while an item card
 * is open and destroys itself on CloseWindow.
 */
#include "game/progression/battlepass/UIRewardDescription.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/progression/battlepass/UIBattlePassTier.h"
#include "game/screens/widgets/UICardWindow.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

using namespace BattlePass;

REFLECT(UIRewardDescription, Component,
        FIELDS(confirmButton, ViewItemCardButton, descBGWidthPadding, descBGHeightPadding, descriptionBGSprite,
               descriptionText, nameCountText, rewardSprite, quantityBGSprite, quantityText, bannerText),
        OPERATIONS(ViewItemCard, CloseWindow));
REFLECT(UIRewardButton, Component, FIELDS(tier, button, price), OPERATIONS(SetDescriptionBox));

namespace {

// The banner's curve for each of its two texts. SetBannerText picks the pair and the text by the
// same test, so a changed text may need its pair changed too.
constexpr float ClaimedMultiplier = 60, ClaimedHeightOffset = 15;
constexpr float RewardMultiplier = 23, RewardHeightOffset = 31;

bool IsClaimed(int tierIndex, bool isPaid) {
    return isPaid ? LoadedPass().OwnsPaidReward(tierIndex) : LoadedPass().OwnsFreeReward(tierIndex);
}

} // namespace

Ref<UIRewardDescription> UIRewardDescription::OpenWindow(BattlePassTier tier, bool isPaid) {
    // Callers get null when the template can't be loaded.
    const auto* original = Resources::Load<UIRewardDescription>(TemplatePath);
    if (!original)
        return nullptr;
    // A full-screen overlay, so it takes no place from the HUD.
    UIRewardDescription& window = SpawnCopy(*original);
    // Refers to the by-value copy of the tier, so the calls below that take a non-const reward
    // work on this copy and not on the caller's tier.
    BattlePassTierReward& reward = isPaid ? tier.Paid : tier.Free;
    window.SetBannerText(tier.Tier, isPaid);
    window.SetSubBannerText(reward);
    const bool showQuantity = reward.Quantity > 1;
    if (window.quantityBGSprite)
        window.quantityBGSprite->Self().SetActive(showQuantity);
    // The label is emptied rather than hidden: a quantity of 5 reads "5", and a quantity of 1
    // leaves it blank.
    if (window.quantityText)
        window.quantityText->Text = showQuantity ? std::to_string(reward.Quantity) : "";
    if (window.rewardSprite)
        SetSprite(window.rewardSprite.Get(), reward.GetSpriteName());
    // Kept for ViewItemCard, which runs on a later tap, when the reward passed in here is gone.
    window.rewardID = reward.Id;
    if (window.ViewItemCardButton)
        window.ViewItemCardButton->Self().SetActive(reward.RewardType == E_BATTLE_PASS_REWARD_TYPE::ITEM);
    // The text has to be set before the background is sized, because the size is measured from the
    // rendered text.
    window.SetDescription(reward, tier.Tier, isPaid);
    window.SetDescriptionBGSize();
    BrinkoStatics::EnableMenuNavigation(&window.Self());
    return &window;
}

void UIRewardDescription::OnCreate() {
    if (confirmButton)
        confirmButton->Clicked.Set(this, &UIRewardDescription::CloseWindow);
    if (ViewItemCardButton)
        ViewItemCardButton->Clicked.Set(this, &UIRewardDescription::ViewItemCard);
}

void UIRewardDescription::SetBannerText(int tierIndex, bool isPaid) {
    if (!bannerText)
        return;
    const bool claimed = IsClaimed(tierIndex, isPaid);
    bannerText->CurveConfig.Multiplier = claimed ? ClaimedMultiplier : RewardMultiplier;
    bannerText->CurveConfig.HeightOffset = claimed ? ClaimedHeightOffset : RewardHeightOffset;
    bannerText->SetText(claimed ? "Congratulations!" : "Reward");
}

void UIRewardDescription::SetSubBannerText(BattlePassTierReward& reward) {
    if (!nameCountText)
        return;
    const auto resolved = reward.GetReward();
    // The display name is the default, and a ship's type replaces it when there is one. The cast
    // of an unresolved reward gives null, so its name stays empty.
    std::string name = resolved ? resolved->DisplayName() : "";
    if (const auto* ship = dynamic_cast<const BattlePassReward_Ship*>(resolved.get());
        ship && !ship->ShipType().empty())
        name = ship->ShipType();
    nameCountText->Text = name;
}

void UIRewardDescription::SetDescription(BattlePassTierReward& reward, int tierIndex, bool isPaid) {
    if (!descriptionText)
        return;
    if (IsClaimed(tierIndex, isPaid)) {
        descriptionText->Text = "You have earned " + reward.GetRewardDescription();
        return;
    }
    // Looked up by index and not taken from the tier, because the tier that UIRewardButton builds
    // for a chest carries a required rank of 0. At rank 3 of 10 the second line ends in "3/10".
    const int required = RequiredRankOf(tierIndex);
    descriptionText->Text = fmt::format("You will earn {}\n<sprite index=17> {}/{}", reward.GetRewardDescription(),
                                        LoadedPass().Rank, required);
}

void UIRewardDescription::SetDescriptionBGSize() {
    if (!descriptionText || !descriptionBGSprite)
        return;
    const Vec2 rendered = descriptionText->RenderedSize();
    Vec2& size = descriptionBGSprite->Size;
    // The background only grows, so its current size is the minimum. With a rendered width of
    // 400.7 and a padding of 60 the text needs 460: a background of 450 becomes 460, and one of
    // 500 stays.
    size.x = std::max(size.x, std::floor(rendered.x) + static_cast<float>(descBGWidthPadding));
    size.y = std::max(size.y, std::floor(rendered.y) + static_cast<float>(descBGHeightPadding));
}

void UIRewardDescription::ViewItemCard() {
    const Ref<UIRewardDescription> self = this;
    // Undoes the two steps at the end of this method. It tests the window first, which may have
    // been destroyed while the card was open.
    const auto reopen = [self] {
        BrinkoAdManager::ShowBannerAd();
        if (self)
            self->Self().SetActive(true);
    };
    // If no card opens, this window and the banner ad must stay visible, so the hiding comes after
    // this check.
    if (!UICardWindow::OpenWindow(rewardID, {this, reopen}))
        return;
    BrinkoAdManager::HideBannerAd();
    Self().SetActive(false);
}

void UIRewardDescription::CloseWindow() {
    PlayButtonPush();
    // Called before the window is destroyed, so the callback can still read from it.
    if (OnCloseWindow)
        OnCloseWindow();
    Destroy(Self());
}

void UIRewardButton::OnCreate() {
    // A button that is already assigned wins. Otherwise the one on the same object is used.
    if (!button)
        button = Self().Get<Button>();
    if (button)
        button->Clicked.Set(this, &UIRewardButton::SetDescriptionBox);
}

void UIRewardButton::SetDescriptionBox() {
    PlayButtonPush();
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    // The press has already sounded by now, so a button that isn't set up still clicks but opens
    // nothing.
    if (price == RewardPrice::Null || !tier || !season) {
        Log::Info("UI price Reward type is Null, or error spawning window");
        return;
    }
    const int i = tier->GetIndex();
    const bool isPaid = price == RewardPrice::Paid;
    const auto& states = LoadedPass().TierRewardStates;
    // An index past the saved states counts as having no recorded chest, and so leads to the
    // season's own tier.
    const std::string altId = i < CountOf(states) ? (isPaid ? states[i].PaidAltID : states[i].FreeAltID) : "0";
    if (altId == "0") {
        UIRewardDescription::OpenWindow(season->GetTierAt(i), isPaid);
        return;
    }
    // The chest is built from the id recorded by SetAlternate, so the window describes the same
    // swap that the row shows.
    const BattlePassTierReward chest{.Id = altId,
                                     .Index = i,
                                     .Quantity = 1,
                                     .RewardType = E_BATTLE_PASS_REWARD_TYPE::CHEST,
                                     .Version = isPaid ? RewardVersion::Paid : RewardVersion::Free};
    // Only the side chosen by isPaid is filled, since OpenWindow reads no other. The required rank
    // can stay 0 because the description looks it up by Tier.
    BattlePassTier stored{.Tier = i, .RequiredRank = 0, .Free = {}, .Paid = {}};
    (isPaid ? stored.Paid : stored.Free) = chest;
    UIRewardDescription::OpenWindow(stored, isPaid);
}

} // namespace skerrow
