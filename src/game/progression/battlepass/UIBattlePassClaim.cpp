/*
 * Runs the panel that hands out one reached tier at a time. The menu calls Initialize with a tier
 * from its queue; the rewards are swapped for their stored alternatives, marked and given right
 * there, and then passed to the layout for one reward or for two. The claim click starts a routine
 * that plays sounds and particles for what was already given and then closes the panel, which asks
 * the menu for its next tier. Skipping closes the panel early and has the menu give the rest of
 * the queue at once.
 */
#include "game/progression/battlepass/UIBattlePassClaim.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"

namespace skerrow {

using namespace BattlePass;

REFLECT_RECORD(UIClaimSetup::TierIcon, FIELDS(IconSprite, AmountBG, AmountText));
REFLECT_RECORD(UIClaimSetup::UIObjects, FIELDS(TierNames, TierDescriptions, TierIcons));
REFLECT(UIClaimSetup, Component, FIELDS(ClaimPanel, UI), OPERATIONS(OnClaimClick));
REFLECT(UIBattlePassClaim, Component,
        FIELDS(ClaimButton, GlowHolder, RankRewardParticle, SingleTierUI, DoubleTierUI, BGSprite, SkipButton),
        OPERATIONS(SkipRewards));

namespace {

// Index picks the saved tier and Version the side: Index 3 with Paid sets states[3].PaidState. An
// index outside the saved states changes nothing.
void MarkClaimed(const BattlePassTierReward& reward) {
    auto& states = LoadedPass().TierRewardStates;
    if (reward.Index < 0 || reward.Index >= CountOf(states))
        return;
    auto& state = states[reward.Index];
    (reward.Version == RewardVersion::Paid ? state.PaidState : state.FreeState) = RewardState::Claimed;
}

} // namespace

// The layouts.

void UIClaimSetup::OnEnable() {
    // Both layouts bind the panel's one button as they are enabled, and Initialize leaves just the
    // chosen layout active.
    if (ClaimPanel && ClaimPanel->ClaimButton)
        ClaimPanel->ClaimButton->Clicked.Set(this, &UIClaimSetup::OnClaimClick);
}

void UIClaimSetup::SetupUI(const std::vector<BattlePassTierReward>& rewards) {
    rewardsToClaim = rewards;
    for (int k = 0; k < CountOf(rewardsToClaim); ++k) {
        BattlePassTierReward& reward = rewardsToClaim[k];
        const auto resolved = reward.GetReward();
        // Each widget list may be shorter than the rewards or hold empty slots, so each is checked
        // on its own.
        if (k < CountOf(UI.TierNames) && UI.TierNames[k])
            UI.TierNames[k]->Text = resolved ? resolved->DisplayName() : "";
        if (k < CountOf(UI.TierDescriptions) && UI.TierDescriptions[k])
            UI.TierDescriptions[k]->Text = "You have earned " + reward.GetRewardDescription();
        if (k >= CountOf(UI.TierIcons))
            continue;
        TierIcon& icon = UI.TierIcons[k];
        if (icon.IconSprite)
            SetSprite(icon.IconSprite.Get(), reward.GetSpriteName());
        if (icon.AmountBG)
            icon.AmountBG->SetActive(reward.Quantity > 1);
        if (icon.AmountText)
            icon.AmountText->Text = std::to_string(reward.Quantity);
    }
}

void UIClaimSetup::OnClaimClick() {
    if (rewardsToClaim.empty()) {
        Log::Warning("Missing rewards to claim for claim panel button during method OnClaimClick in gameObject.");
        return;
    }
    // The routine gets its own copy, as it runs on over many frames while a later SetupUI may
    // replace the list.
    StartRoutine(GiveRewards(rewardsToClaim));
}

// Shows the rewards and pays nothing, since Initialize has already given them. Each reward's sound
// length sets the wait after it, so sounds of 1.5 and 2 seconds close the panel after about 3.5.
Routine UIClaimSetup::GiveRewards(std::vector<BattlePassTierReward> rewards) {
    // Off during the show, so that a second click cannot start a second run.
    if (ClaimPanel && ClaimPanel->ClaimButton)
        ClaimPanel->ClaimButton->SetAvailable(false);
    if (ClaimPanel && ClaimPanel->GlowHolder)
        ClaimPanel->GlowHolder->SetActive(false);
    for (int k = 0; k < CountOf(rewards); ++k) {
        const float seconds = rewards[k].PlayRewardSound();
        if (k < CountOf(UI.TierIcons) && UI.TierIcons[k].IconSprite)
            HandleParticles(UI.TierIcons[k].IconSprite->Self(), rewards[k]);
        MarkClaimed(rewards[k]);
        co_await RealSeconds(seconds);
    }
    if (ClaimPanel)
        ClaimPanel->ClosePanel();
}

void UIClaimSetup::HandleParticles(const SceneObject& icon, BattlePassTierReward reward) {
    const auto resolved = reward.GetReward();
    InGameHUD* hud = InGameHUD::Instance.Get();
    // A reward that resolves to nothing fails both casts and so falls through to the rank burst.
    if (const auto* money = dynamic_cast<const BattlePassReward_Currency*>(resolved.get())) {
        // The member still holds the previous reward's amounts, which would otherwise fly out
        // again with this one.
        ResetCurrency();
        currency.SetCurrencyAmount(money->CurrencyType, reward.Quantity);
        if (hud)
            hud->SpawnCurrencyParticlesOnMe(currency, icon);
    } else if (dynamic_cast<const BattlePassReward_Goods*>(resolved.get())) {
        if (hud)
            hud->SpawnGoodsParticleOnMe(reward.Quantity, icon);
    } else if (ClaimPanel && ClaimPanel->RankRewardParticle) {
        SceneObject& burst = ClaimPanel->RankRewardParticle->Self();
        burst.SetLocalPosition(Vec3(0));
        burst.SetLocalPosition(icon.LocalPosition());
        ClaimPanel->RankRewardParticle->Play();
    }
}

// The panel.

bool UIBattlePassClaim::IsOpen() const {
    return Self().IsActive();
}

void UIBattlePassClaim::Initialize(const UIBattlePassMenu::RewardData& data) {
    using Claim = UIBattlePassMenu::ClaimRewards;
    rewardData = data;
    // The swap comes before anything is given or shown, so that both use the same reward.
    ReplaceRewards();
    SetBackgroundWidth(SINGLE_REWARD_BG_X_SIZE);
    Ref<UIClaimSetup> layout;
    BattlePassTier& tier = rewardData.tierData;
    switch (rewardData.claimRewards) {
    case Claim::BothRewards:
        // Giving does not depend on the layout: with DoubleTierUI unset, the player still gets
        // both rewards.
        GiveAndMark(tier.Free);
        GiveAndMark(tier.Paid);
        SetBackgroundWidth(MULTIPLE_REWARD_BG_X_SIZE);
        layout = DoubleTierUI;
        if (layout)
            layout->SetupUI({tier.Free, tier.Paid});
        break;
    case Claim::PaidReward:
        GiveAndMark(tier.Paid);
        layout = SingleTierUI;
        if (layout)
            layout->SetupUI({tier.Paid});
        break;
    case Claim::FreeReward:
        GiveAndMark(tier.Free);
        layout = SingleTierUI;
        if (layout)
            layout->SetupUI({tier.Free});
        break;
    case Claim::None: break;
    }
    // For None the layout stays empty, which turns both layouts off.
    if (SingleTierUI)
        SingleTierUI->Self().SetActive(layout == SingleTierUI);
    if (DoubleTierUI)
        DoubleTierUI->Self().SetActive(layout == DoubleTierUI);
    // Undoes what GiveRewards or SkipRewards switched off for the previous tier.
    if (ClaimButton)
        ClaimButton->SetAvailable(true);
    if (GlowHolder)
        GlowHolder->SetActive(true);
    Self().SetActive(true);
}

void UIBattlePassClaim::GiveAndMark(BattlePassTierReward& reward) const {
    // Marked first: a reward that saves as it is given then writes its claim with it, so that a game closed in
    // between never pays the tier again.
    MarkClaimed(reward);
    reward.GiveReward();
}

void UIBattlePassClaim::ReplaceRewards() {
    const auto& states = LoadedPass().TierRewardStates;
    if (rewardData.index < 0 || rewardData.index >= CountOf(states))
        return;
    const auto& state = states[rewardData.index];
    rewardData.tierData.Free.ReplaceWithAlternative(state.FreeAltID);
    rewardData.tierData.Paid.ReplaceWithAlternative(state.PaidAltID);
}

void UIBattlePassClaim::SetBackgroundWidth(float width) {
    if (BGSprite)
        BGSprite->Size.x = width;
}

void UIBattlePassClaim::ClosePanel() {
    const Ref<UIBattlePassMenu> menu = UIBattlePassMenu::Instance();
    if (menu)
        menu->SetTierUI(rewardData.index);
    if (SingleTierUI)
        SingleTierUI->Self().SetActive(false);
    if (DoubleTierUI)
        DoubleTierUI->Self().SetActive(false);
    Self().SetActive(false);
    // The panel must be inactive by now: ClaimNextTier may fill and reopen it for the next tier,
    // and with an empty queue it moves the season on only if the panel is closed.
    if (menu)
        menu->ClaimNextTier();
}

void UIBattlePassClaim::SkipRewards() {
    if (ClaimButton)
        ClaimButton->SetAvailable(false);
    if (SingleTierUI)
        SingleTierUI->Self().SetActive(false);
    if (DoubleTierUI)
        DoubleTierUI->Self().SetActive(false);
    Self().SetActive(false);
    const Ref<UIBattlePassMenu> menu = UIBattlePassMenu::Instance();
    if (!menu)
        return;
    // The tier on show was given by Initialize and has left the queue, so this gives just the
    // tiers behind it.
    menu->ClaimAllReward();
    menu->SetButtonStates(true);
}

} // namespace skerrow
