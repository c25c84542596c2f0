/*
 * Raises the battle pass rank, moves the season on or near its end, and logs what the season and
 * the saved pass hold. Rank goes through the battle pass screen when that is open, and straight
 * into the loaded profile's SavedBattlePass when it is not. The tiers come from the current
 * BattlePassSeason, while rank, end date and reward states come from the profile. Each command
 * tests what it needs first and leaves without a change when the profile, season or screen it
 * relies on is missing.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"

namespace skerrow {
namespace {

constexpr double ShortenedSeasonMinutes = 1;

// Split breaks the time left into whole parts, and only days, hours and minutes are logged, so
// seconds are dropped.
void LogSeasonExpiry(const SavedBattlePassData& pass) {
    const TimeSpan::Parts left = (pass.EndDate - Clock::Now()).Split();
    Log::Info("Season Expires in {} Days, {} Hours, {} Mins", left.Days, left.Hours, left.Minutes);
}

// The commands that change the season read all three, so they test them together here before they
// touch the pass.
bool HasSeasonAndRun() {
    return BattlePass::BattlePassSeason::Current() && GameManager::Instance() && PlayerProfile::LoadedProfile;
}

/// The screen's own claim, when it is open; else straight into the record.
void GiveRankThroughScreen(int rank) {
    // The screen can exist while hidden, so its presence alone is not enough: it must also be
    // active in the scene to take the rank. Callers must have checked LoadedProfile, which is used
    // here without a test.
    const Ref<UIBattlePassMenu> screen = UIBattlePassMenu::Instance();
    if (screen && screen->Self().IsActiveInScene())
        screen->CheatAddRank(rank);
    else
        PlayerProfile::LoadedProfile->SavedBattlePass.GiveRank(rank);
}

} // namespace

void BattlePassCheats::AddRank(int rank) {
    if (!PlayerProfile::LoadedProfile)
        return Log::Info("Loaded profile is null");
    const Ref<UIBattlePassMenu> screen = UIBattlePassMenu::Instance();
    if (screen && screen->Self().IsActiveInScene())
        return screen->CheatAddRank(rank);
    // A missing screen is logged but does not stop the command: the rank still goes into the
    // record. A screen that exists but is closed takes the same path without the message.
    if (!screen)
        Log::Info("Battle pass menu is null");
    PlayerProfile::LoadedProfile->SavedBattlePass.GiveRank(rank);
}

void BattlePassCheats::AddRank1() {
    AddRank(1);
}

void BattlePassCheats::AddRank10() {
    AddRank(10);
}

void BattlePassCheats::AddRank100() {
    AddRank(100);
}

void BattlePassCheats::AddRank1000() {
    AddRank(1000);
}

void BattlePassCheats::ShowBattlePassButton() {
    if (!InGameHUD::Instance)
        return Log::Info("Ingamehud instance is null");
    InGameHUD::Instance->ShowPirateRankBtn();
}

void BattlePassCheats::ShortenEndDate() {
    if (!HasSeasonAndRun())
        return;
    SavedBattlePassData& pass = PlayerProfile::LoadedProfile->SavedBattlePass;
    // The new end counts from now and replaces the old one, so a second call starts the minute
    // again.
    pass.EndDate = Clock::Now() + TimeSpan::Minutes(ShortenedSeasonMinutes);
    LogSeasonExpiry(pass);
    Log::Info("Warning: Season will not change unless all tiers are complete.");
}

void BattlePassCheats::FinishCurrentSeason() {
    if (!HasSeasonAndRun() || !UIBattlePassMenu::Instance())
        return;
    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    if (season->Tiers.empty())
        return;
    // The last tier is taken as the one that asks for the highest rank. If it requires 50 and the
    // pass is at 42, 8 ranks are given; at 50 or above the difference is zero or negative and
    // nothing happens.
    const int missing = season->Tiers.back().RequiredRank - PlayerProfile::LoadedProfile->SavedBattlePass.Rank;
    if (missing > 0)
        GiveRankThroughScreen(missing);
}

void BattlePassCheats::SkipCurrentSeason() {
    if (!HasSeasonAndRun())
        return;
    if (const Ref<UIBattlePassMenu> screen = UIBattlePassMenu::Instance(); screen && screen->Self().IsActiveInScene()) {
        // An open screen is closed and its tier list emptied before the profile moves to the next
        // season, so that it does not go on showing the tiers of the season just left.
        screen->Self().SetActive(false);
        screen->ClearTiersList();
    }
    PlayerProfile::LoadedProfile->SetNextBattlePassSeason();
}

void BattlePassCheats::GetSeasonInfo() {
    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    if (!season)
        return;
    Log::Info("Season Name: {}", season->AssetName());
    Log::Info("Season Order: {}", season->SeasonOrder);
}

void BattlePassCheats::GetTiersInfo() {
    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    if (!season)
        return;
    for (size_t index = 0; index < season->Tiers.size(); ++index) {
        const BattlePass::BattlePassTier& tier = season->Tiers[index];
        Log::Info("Tier {}: Free Rew/qty: {}/{} Paid Rew/qty: {}/{} Required Rank: {}", index, tier.Free.Id,
                  tier.Free.Quantity, tier.Paid.Id, tier.Paid.Quantity, tier.RequiredRank);
    }
}

void BattlePassCheats::GetProfileSeasonInfo() {
    if (!PlayerProfile::LoadedProfile)
        return;
    const SavedBattlePassData& pass = PlayerProfile::LoadedProfile->SavedBattlePass;
    Log::Info("Rank: {} Season Index: {} Tier Index: {}", pass.Rank, pass.SeasonIndex, pass.TierIndex);
    LogSeasonExpiry(pass);
}

void BattlePassCheats::GetProfileTierInfo() {
    if (!PlayerProfile::LoadedProfile)
        return;
    const auto& states = PlayerProfile::LoadedProfile->SavedBattlePass.TierRewardStates;
    for (size_t index = 0; index < states.size(); ++index)
        Log::Info("Tier {} => Free Tier State: {}, Paid Tier State: {}", index, EnumName(states[index].FreeState),
                  EnumName(states[index].PaidState));
}

} // namespace skerrow
