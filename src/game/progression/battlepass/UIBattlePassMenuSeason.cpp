/*
 * Decides when a season ends and moves the profile to the next one. A season can end because its
 * date has passed or because the last rank is reached with no claims pending. Both ways lead to
 * InitializeNextSeason, which gives the unclaimed rewards, advances and saves the profile, and
 * reruns Initialize for the new season.
 */
#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

using namespace BattlePass;

bool UIBattlePassMenu::IsAllRanksComplete() const {
    const bool complete = LoadedPass().Rank >= LastRequiredRank();
    if (!complete)
        Log::Info("Season not finished or timer already set.");
    return complete;
}

void UIBattlePassMenu::SetSeasonTimer(TimeSpan span) {
    const DateTime end = Clock::Now() + span;
    // The end only moves closer: five days left become 30 seconds, but a second call 10 seconds
    // later leaves the date alone, so reopening the screen does not restart the countdown.
    if (end <= LoadedPass().EndDate)
        LoadedPass().EndDate = end;
}

bool UIBattlePassMenu::IsTimerDone() const {
    return LoadedPass().EndDate <= Clock::Now();
}

bool UIBattlePassMenu::HasNextSeason() const {
    return std::ranges::any_of(BattlePassSeason::Seasons(), [](const Ref<BattlePassSeason>& season) {
        return season->SeasonOrder == LoadedPass().SeasonIndex + 1;
    });
}

bool UIBattlePassMenu::GetShouldStartNextSeason() {
    // More than a query: once the date has passed, it starts the next season if there is one.
    return IsTimerDone() && InitializeNextSeason();
}

bool UIBattlePassMenu::InitializeNextSeason() {
    if (!HasNextSeason()) {
        SetTimerText();
        return false;
    }
    // Must precede the switch, as claims are read from the season and the saved states that are
    // still loaded.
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
    // The panel is checked as well as the queue, because its tier leaves the queue before it is
    // shown.
    if (LoadedPass().Rank < LastRequiredRank() || IsClaimPanelOpen() || !availableRewards.empty())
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

} // namespace skerrow
