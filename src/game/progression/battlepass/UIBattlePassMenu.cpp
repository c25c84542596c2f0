#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/base/Math.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/UIConfirmationWindow.h"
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

namespace {

constexpr int PricePerTier = 10;
constexpr int SeasonPrice = 250;
constexpr float MaxScrollStep = 0.02f;

SavedBattlePassData& Pass() {
    return PlayerProfile::LoadedProfile->SavedBattlePass;
}

int RequiredRankOf(int tierIndex) {
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    return season ? season->GetTierAt(tierIndex).RequiredRank : 0;
}

int LastRequiredRank() {
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    return season && !season->Tiers.empty() ? season->Tiers.back().RequiredRank : 0;
}

int TierPrice() {
    return std::clamp(RoundToInt((1 - Pass().GetTierDelta()) * PricePerTier), 1, PricePerTier);
}

void ShowBannerAd(bool show) {
    if (!BrinkoAdManager::Instance)
        return;
    if (show)
        BrinkoAdManager::Instance->ShowBannerAd();
    else
        BrinkoAdManager::Instance->HideBannerAd();
}

} // namespace

Ref<UIBattlePassMenu> UIBattlePassMenu::Instance() {
    if (!instance)
        instance = Scene::Find<UIBattlePassMenu>(Inactive::Include);
    return instance;
}

TimeSpan UIBattlePassMenu::TimerRemaining() const {
    return Pass().EndDate - Clock::Now();
}

int UIBattlePassMenu::TierIndex() const {
    return Pass().TierIndex;
}

void UIBattlePassMenu::Initialize() {
    instance = this;
    isInitialized = false;
    if (!PlayerProfile::LoadedProfile || !Season())
        return;
    InitScrollView();
    SetSeasonName();
    SetPrices();
    ScrollToCurrentTier();
    SetTimerText();
    SetProgressBar();
    if (!GetShouldStartNextSeason()) {
        PopulateGrid();
        if (GetAvailableRewards(availableRewards))
            ClaimNextTier();
    }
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
    ShowBannerAd(false);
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
    const auto& states = Pass().TierRewardStates;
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
    for (int i = 0; i < CountOf(season->Tiers); ++i)
        if (ClaimRewards claim; CanClaimRewards(i, claim))
            rewards.push_back({claim, season->GetTierAt(i), i, -1});
    return !rewards.empty();
}

bool UIBattlePassMenu::CanClaimRewards(int tier, ClaimRewards& claim) const {
    claim = GetRewardsToClaim(tier);
    Log::Info("Rewards to claim for tier {} = {}", tier, claim);
    return Pass().Rank >= RequiredRankOf(tier) && claim != ClaimRewards::None;
}

void UIBattlePassMenu::ClaimNextTier() {
    if (availableRewards.empty()) {
        SetPrices();
        SetButtonStates(true);
        CheckNextSeason();
        return;
    }
    const RewardData next = availableRewards.front();
    availableRewards.erase(availableRewards.begin());
    SetButtonStates(false);
    if (UIClaimTier && UIClaimTier->SkipButton)
        UIClaimTier->SkipButton->Self().SetActive(!availableRewards.empty());
    if (UIClaimTier)
        UIClaimTier->Initialize(next);
    // The claim is written before the panel shows it off, so that closing the game now keeps it.
    SaveProfile();
    if (IsAllRanksComplete()) {
        SetPrices();
        SetSeasonTimer(TimeSpan::Seconds(NewTimerSeconds));
        SetTimerText();
    }
}

void UIBattlePassMenu::ClaimAllReward() {
    // A reward may close the screen, which empties the queue: walk a copy, so that each tier is given once.
    const std::vector<RewardData> queued = availableRewards;
    auto& states = Pass().TierRewardStates;
    for (RewardData entry : queued) {
        SavedBattlePassData::SavedTierState& state = states[entry.index];
        entry.tierData.Free.ReplaceWithAlternative(state.FreeAltID);
        entry.tierData.Paid.ReplaceWithAlternative(state.PaidAltID);
        if (entry.claimRewards == ClaimRewards::BothRewards || entry.claimRewards == ClaimRewards::FreeReward) {
            entry.tierData.Free.GiveReward();
            states[entry.tierData.Free.Index].FreeState = RewardState::Claimed;
        }
        if (entry.claimRewards == ClaimRewards::BothRewards || entry.claimRewards == ClaimRewards::PaidReward) {
            entry.tierData.Paid.GiveReward();
            states[entry.tierData.Paid.Index].PaidState = RewardState::Claimed;
        }
    }
    if (!queued.empty())
        SetTierUI(queued.back().index);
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

// Prices.

float UIBattlePassMenu::GetProgressBarValue() const {
    const int last = LastRequiredRank();
    return last < 1 ? 1 : static_cast<float>(Pass().Rank) / static_cast<float>(last);
}

int UIBattlePassMenu::GetFinishRankPrice() const {
    return GetProgressBarValue() >= 1 ? 0 : TierPrice();
}

int UIBattlePassMenu::GetFinishSeasonPrice() const {
    if (GetProgressBarValue() >= 1)
        return 0;
    return std::clamp(SeasonPrice - PricePerTier * TierIndex(), 1, SeasonPrice) + TierPrice() - PricePerTier;
}

void UIBattlePassMenu::CatchUpTierIndex() {
    SavedBattlePassData& pass = Pass();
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
    if (row < 0 || row >= CountOf(tiers) || !tiers[row] || !tiers[row]->GetFreeIcon())
        return;
    ShowBannerAd(false);
    const Ref<UIConfirmationWindow> window =
        UIConfirmationWindow::OpenWindow(title, *tiers[row]->GetFreeIcon(), "Gold_Pirate_Hat",
                                         Currency{.Emerald = price}, true, E_DEDICATED_GAME_SFX::PURCHASE_ITEM);
    if (!window)
        return;
    window->OnWindow.Add(this, [this, buy] {
        (this->*buy)();
        ShowBannerAd(true);
    });
    window->OnCancel.Add(this, [] { ShowBannerAd(true); });
}

void UIBattlePassMenu::BuyTier(int tierIndex) {
    CatchUpTierIndex();
    tierIndex = std::max(tierIndex, TierIndex());
    PlayerProfile::LoadedProfile->PlayerInventory.TakeCurreny(Currency{.Emerald = GetFinishRankPrice()});
    AddRankToRequirement(tierIndex);
    SaveProfile();
    GetAvailableRewards(availableRewards);
    SetTierUI(tierIndex);
    SetProgressBar();
    ClaimNextTier();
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
    const int missing = std::abs(season->Tiers[tierIndex].RequiredRank - Pass().Rank);
    if (missing > 0)
        Pass().GiveRank(missing);
}

void UIBattlePassMenu::CheatAddRank(int rank) {
    Pass().GiveRank(rank);
    SetProgressBar();
    SetPrices();
    if (GetAvailableRewards(availableRewards))
        ClaimNextTier();
}

void UIBattlePassMenu::SaveProfile() const {
    PlayerProfile::SaveProfile();
}

// The season's end.

bool UIBattlePassMenu::IsAllRanksComplete() const {
    const bool complete = Pass().Rank >= LastRequiredRank();
    if (!complete)
        Log::Info("Season not finished or timer already set.");
    return complete;
}

void UIBattlePassMenu::SetSeasonTimer(TimeSpan span) {
    const DateTime end = Clock::Now() + span;
    if (end <= Pass().EndDate)
        Pass().EndDate = end;
}

bool UIBattlePassMenu::IsTimerDone() const {
    return Pass().EndDate <= Clock::Now();
}

bool UIBattlePassMenu::HasNextSeason() const {
    return std::ranges::any_of(BattlePassSeason::Seasons(), [](const Ref<BattlePassSeason>& season) {
        return season->SeasonOrder == Pass().SeasonIndex + 1;
    });
}

bool UIBattlePassMenu::GetShouldStartNextSeason() {
    return IsTimerDone() && InitializeNextSeason();
}

bool UIBattlePassMenu::InitializeNextSeason() {
    if (!HasNextSeason()) {
        SetTimerText();
        return false;
    }
    ClaimAllTiers();
    if (TimerBackground)
        TimerBackground->SetActive(false);
    Log::Info("Starting next season");
    PlayerProfile::LoadedProfile->SetNextBattlePassSeason();
    SaveProfile();
    Initialize();
    return true;
}

void UIBattlePassMenu::ClaimAllTiers() {
    Log::Info("Claiming all tiers");
    std::vector<RewardData> rewards;
    if (!GetAvailableRewards(rewards)) {
        Log::Info("No tiers to claim.");
        return;
    }
    for (RewardData& entry : rewards)
        entry.tierData.GiveTierRewards();
}

void UIBattlePassMenu::CheckNextSeason() {
    if (Pass().Rank < LastRequiredRank() || IsClaimPanelOpen() || !availableRewards.empty())
        return;
    SetButtonStates(false);
    InitializeNextSeason();
    SetButtonStates(true);
}

void UIBattlePassMenu::SetTimerText() {
    Log::Info("Setting text for battle pass timer.");
    if (!HasNextSeason()) {
        if (TimerBackground)
            TimerBackground->SetActive(true);
        if (Timer)
            Timer->Text = "New Ranks Coming Soon.";
        return;
    }
    const bool complete = IsAllRanksComplete();
    if (complete)
        Log::Info("Setting timer background on because enddate is not max value");
    if (TimerBackground)
        TimerBackground->SetActive(complete);
    const TimeSpan::Parts left = TimerRemaining().Split();
    if (Timer)
        Timer->Text = fmt::format("{} Days, {} Hours, {} Mins", left.Days, left.Hours, left.Minutes);
}

void UIBattlePassMenu::SetSeasonName() {
    if (SeasonName && Season())
        SeasonName->Text = Season()->SeasonName;
}

// The row.

void UIBattlePassMenu::PopulateGrid() {
    if (!Grid || !Tier || !Season())
        return;
    DestroyChildren(Grid->Self());
    tiers.clear();
    const Ref<BattlePassSeason> season = Season();
    for (int i = 0; i < CountOf(season->Tiers); ++i) {
        SceneObject& row = AddWidgetChild(Grid->Self(), Tier->Self());
        row.SetActive(true);
        const Ref<UIBattlePassTier> tier = row.Get<UIBattlePassTier>();
        tier->Initialize(season->GetTierAt(i), i);
        tiers.push_back(tier);
    }
    if (TierExtender)
        AddWidgetChild(Grid->Self(), *TierExtender).SetActive(true);
    Grid->Reposition();
}

void UIBattlePassMenu::SetTierUI(int index) {
    if (index >= 0 && index < CountOf(tiers) && tiers[index])
        tiers[index]->SetUIElements();
}

void UIBattlePassMenu::SetAllTierUI() {
    for (int i = 0; i < CountOf(tiers); ++i)
        SetTierUI(i);
    SetProgressBar();
}

void UIBattlePassMenu::SetProgressBar() {
    if (!ProgressBar)
        return;
    const float value = GetProgressBarValue();
    if (value == ProgressBar->GetValue())
        return;
    ProgressBar->SetValue(value);
    for (const Ref<UIBattlePassTier>& tier : tiers)
        if (tier)
            tier->SetTierCircle();
}

void UIBattlePassMenu::UpdateTierRewards() {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!profile.PlayerShipsUpdated || !Season())
        return;
    for (const BattlePassTier& tier : Season()->Tiers) {
        const bool hasShip = tier.Free.RewardType == E_BATTLE_PASS_REWARD_TYPE::SHIP ||
                             tier.Paid.RewardType == E_BATTLE_PASS_REWARD_TYPE::SHIP;
        const bool ahead = tier.Tier > TierIndex() || (tier.Tier == 0 && TierIndex() == 0);
        if (hasShip && ahead && tier.Tier < CountOf(tiers) && tiers[tier.Tier])
            tiers[tier.Tier]->Initialize(tier, tier.Tier);
    }
}

// Scrolling.

float UIBattlePassMenu::ScrollTarget(int tierIndex) {
    if (tierIndex < 6)
        return 0;
    if (tierIndex < 20)
        return static_cast<float>(tierIndex - 5) * SCROLL_MULT;
    return 1;
}

bool UIBattlePassMenu::GetIsOnRightSide(int tierIndex) const {
    constexpr int FirstScrolled = 5, LastScrolled = 21, End = 25;
    constexpr float Step = 0.04f;
    int place = 0;
    if (tierIndex > LastScrolled)
        place = End;
    else if (tierIndex >= FirstScrolled)
        place = tierIndex - 4 + tierIndex / 3;
    if (place >= LastScrolled + 1)
        place = End;
    const float share = static_cast<float>(place) * Step;
    const float scrolled = ScrollSlider ? ScrollSlider->GetValue() : 0;
    Log::Info("Tier pos value 0-1: {}, Scroll value 0-1: {}", share, scrolled);
    return share > 0 && share >= scrolled;
}

void UIBattlePassMenu::InitScrollView() {
    if (ScrollSlider)
        ScrollSlider->SetValue(0);
    if (DragScrollView)
        DragScrollView->SetEnabled(false);
    SetDragColliders(false);
}

void UIBattlePassMenu::SetDragColliders(bool enabled) {
    for (const Ref<UIBattlePassTier>& tier : tiers) {
        if (!tier)
            continue;
        if (enabled)
            tier->EnableDragColliders();
        else
            tier->DisableDragColliders();
    }
}

void UIBattlePassMenu::EnableDragging() {
    if (DragScrollView)
        DragScrollView->SetEnabled(true);
    SetDragColliders(true);
}

void UIBattlePassMenu::ScrollToCurrentTier() {
    Log::Info("Scrolling to this tier: {}", TierIndex());
    const float target = ScrollTarget(TierIndex());
    Log::Info("Scrolling to this value: {}", target);
    if (Self().IsActiveInScene())
        scrollCoroutine = StartRoutine(ScrollToValue(target));
}

Routine UIBattlePassMenu::ScrollToValue(float target) {
    if (target <= 0 || !ScrollSlider) {
        EnableDragging();
        co_return;
    }
    while (ScrollSlider && ScrollSlider->GetValue() < target) {
        ScrollSlider->SetValue(ScrollSlider->GetValue() +
                               ScrollSpeed * std::clamp(Time::RealDelta(), 0.0f, MaxScrollStep));
        co_await NextFrame();
    }
    if (ScrollSlider)
        ScrollSlider->SetValue(target);
    Log::Info("Finished scrolling battle pass tiers");
    EnableDragging();
}

} // namespace skerrow
