/*
 * Opens, closes and builds the battle pass screen and works through its queue of claims.
 * Initialize builds it for the loaded profile, and OnEnable refreshes it on later openings once
 * that has succeeded. Both fill availableRewards from the saved tier states and call
 * ClaimNextTier, which sends the first entry to the claim panel; the panel calls ClaimNextTier
 * again as it closes, until the queue is empty and the next season can be considered.
 * ClaimAllReward empties the same queue in one go.
 */
#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassClaim.h"
#include "game/progression/battlepass/UIBattlePassTier.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

using namespace BattlePass;

REFLECT(UIBattlePassMenu, Component,
        FIELDS(Grid, TimerBackground, UIClaimTier, ScrollSlider, ProgressBar, DragScrollView, BuyTierButton,
               BuyAllTiersButton, BackButton, Tier, TierExtender, SeasonName, Timer, FinishRank, FinishSeason,
               NewTimerSeconds, ScrollSpeed),
        OPERATIONS(OnFinishRankClick, OnFinishSeasonClick, OnBackClick, CheatAddRank, ClearTiersList));

Ref<UIBattlePassMenu> UIBattlePassMenu::Instance() {
    // Inactive menus count too, since closing the screen deactivates it.
    if (!instance)
        instance = Scene::Find<UIBattlePassMenu>(Inactive::Include);
    return instance;
}

TimeSpan UIBattlePassMenu::TimerRemaining() const {
    return LoadedPass().EndDate - Clock::Now();
}

int UIBattlePassMenu::TierIndex() const {
    return LoadedPass().TierIndex;
}

void UIBattlePassMenu::Initialize() {
    instance = this;
    // Stays false if the profile or season is missing, in which case OnEnable stops after the
    // music and the pause.
    isInitialized = false;
    if (!PlayerProfile::LoadedProfile || !Season())
        return;
    InitScrollView();
    SetSeasonName();
    SetPrices();
    ScrollToCurrentTier();
    SetTimerText();
    SetProgressBar();
    // A true result means that the next season has started and has already run Initialize for
    // itself, so the grid and the queue are not built a second time here.
    if (!GetShouldStartNextSeason()) {
        PopulateGrid();
        if (GetAvailableRewards(availableRewards))
            ClaimNextTier();
    }
    // Set before CheckNextSeason, which may rerun Initialize: the flag that run leaves is then the
    // one that stands.
    isInitialized = true;
    CheckNextSeason();
}

void UIBattlePassMenu::OnEnable() {
    if (BrinkoAudioManager::BGMManager) {
        BrinkoAudioManager::BGMManager->StopBGM();
        BrinkoAudioManager::BGMManager->PlayBGM(E_GAME_MUSIC::SHOP, 1, true, true);
    }
    GameManager::TogglePause(true);
    if (!isInitialized || !PlayerProfile::LoadedProfile)
        return;
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHUD(false);
    UpdateTierRewards();
    InitScrollView();
    SetSeasonName();
    SetProgressBar();
    SetPrices();
    SetTimerText();
    ScrollToCurrentTier();
    if (IsAllRanksComplete())
        SetSeasonTimer(TimeSpan::Seconds(NewTimerSeconds));
    // Initialize has by then rebuilt the screen for the new season and started its claims.
    if (IsTimerDone() && InitializeNextSeason())
        return;
    if (GetAvailableRewards(availableRewards))
        ClaimNextTier();
    CheckNextSeason();
}

void UIBattlePassMenu::OnDisable() {
    if (isQuitting)
        return;
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHUD(true);
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(true);
    BrinkoAdManager::HideBannerAd();
    // Entries still queued are not lost: they remain unclaimed in the saved states, and the next
    // opening finds them again.
    availableRewards.clear();
    scrollCoroutine.Stop();
    GameManager::TogglePause(false);
    OnBattlePassMenuClose.Raise();
}

void UIBattlePassMenu::OnBackClick() {
    PlayButtonPush();
    Self().SetActive(false);
}

// The claim queue.

UIBattlePassMenu::ClaimRewards UIBattlePassMenu::GetRewardsToClaim(int tier) const {
    const auto& states = LoadedPass().TierRewardStates;
    // A tier without a saved state has nothing to claim. This also keeps its index out of the
    // queue, which is why ClaimAllReward can look up states by entry.index without a check.
    if (tier < 0 || tier >= CountOf(states))
        return ClaimRewards::None;
    const bool freeClaimed = states[tier].FreeState == RewardState::Claimed;
    const bool paidClaimed = states[tier].PaidState == RewardState::Claimed;
    if (freeClaimed)
        return paidClaimed ? ClaimRewards::None : ClaimRewards::PaidReward;
    return paidClaimed ? ClaimRewards::None : ClaimRewards::BothRewards;
}

bool UIBattlePassMenu::GetAvailableRewards(std::vector<RewardData>& rewards) const {
    rewards.clear();
    const Ref<BattlePassSeason> season = Season();
    if (!season)
        return false;
    // Tiers are queued in ascending order, so the lowest unclaimed one is shown first.
    for (int i = 0; i < CountOf(season->Tiers); ++i)
        if (ClaimRewards claim; CanClaimRewards(i, claim))
            rewards.push_back({claim, season->GetTierAt(i), i, -1});
    return !rewards.empty();
}

bool UIBattlePassMenu::CanClaimRewards(int tier, ClaimRewards& claim) const {
    // claim is filled in even if the rank falls short: at rank 5, a tier that needs 6 can report
    // BothRewards and still return false.
    claim = GetRewardsToClaim(tier);
    Log::Info("Rewards to claim for tier {} = {}", tier, claim);
    return LoadedPass().Rank >= RequiredRankOf(tier) && claim != ClaimRewards::None;
}

void UIBattlePassMenu::ClaimNextTier() {
    if (availableRewards.empty()) {
        SetPrices();
        SetButtonStates(true);
        CheckNextSeason();
        return;
    }
    // Copied and removed before the panel sees it, since giving a reward may close the screen and
    // clear the queue.
    const RewardData next = availableRewards.front();
    availableRewards.erase(availableRewards.begin());
    SetButtonStates(false);
    // Skip is offered while more tiers wait behind this one: a queue of three shows it twice and
    // hides it for the last.
    if (UIClaimTier && UIClaimTier->SkipButton)
        UIClaimTier->SkipButton->Self().SetActive(!availableRewards.empty());
    if (UIClaimTier)
        UIClaimTier->Initialize(next);
    // The claim is written before the panel shows it off, so that closing the game now keeps it.
    SaveProfile();
    // With the last rank reached, the remaining season time is cut to NewTimerSeconds.
    if (IsAllRanksComplete()) {
        SetPrices();
        SetSeasonTimer(TimeSpan::Seconds(NewTimerSeconds));
        SetTimerText();
    }
}

void UIBattlePassMenu::ClaimAllReward() {
    // A reward may close the screen, which empties the queue: walk a copy, so that each tier is given once.
    const std::vector<RewardData> queued = availableRewards;
    auto& states = LoadedPass().TierRewardStates;
    // Each entry is copied once more, because the alternatives are swapped into it.
    for (RewardData entry : queued) {
        SavedBattlePassData::SavedTierState& state = states[entry.index];
        entry.tierData.Free.ReplaceWithAlternative(state.FreeAltID);
        entry.tierData.Paid.ReplaceWithAlternative(state.PaidAltID);
        // Each claim is marked before its reward is given, which may save: see UIBattlePassClaim::GiveAndMark.
        if (entry.claimRewards == ClaimRewards::BothRewards || entry.claimRewards == ClaimRewards::FreeReward) {
            states[entry.tierData.Free.Index].FreeState = RewardState::Claimed;
            entry.tierData.Free.GiveReward();
        }
        if (entry.claimRewards == ClaimRewards::BothRewards || entry.claimRewards == ClaimRewards::PaidReward) {
            states[entry.tierData.Paid.Index].PaidState = RewardState::Claimed;
            entry.tierData.Paid.GiveReward();
        }
    }
    if (!queued.empty())
        SetTierUI(queued.back().index);
    // Cleared so that no later ClaimNextTier shows a tier that was given here.
    availableRewards.clear();
    SaveProfile();
}

void UIBattlePassMenu::SetButtonStates(bool value) {
    if (BackButton)
        BackButton->SetAvailable(value);
    if (BuyTierButton)
        BuyTierButton->SetAvailable(GetFinishRankPrice() > 0);
    if (BuyAllTiersButton)
        BuyAllTiersButton->SetAvailable(GetFinishSeasonPrice() > 0);
}

bool UIBattlePassMenu::IsClaimPanelOpen() const {
    return UIClaimTier && UIClaimTier->IsOpen();
}

void UIBattlePassMenu::SaveProfile() const {
    PlayerProfile::SaveProfile();
}
} // namespace skerrow
