/*
 * Advances a daily quest, ends it and pays its reward. IncrementProgress adds to the value until
 * the target is reached, and then SetComplete pays, saves, queues the reward screen and tells the
 * listeners, while KillQuest ends the quest without pay. Both endings clear all three events, so a
 * subscription lasts no longer than the run of the quest. The objective, text and icon come from
 * the settings object that matches QuestType.
 */
#include "game/progression/quests/DailyQuest.h"

#include "engine/scene/Reflect.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/Inventory.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuestSettings.h"

namespace skerrow {

REFLECT(DailyQuest, Asset,
        FIELDS(QuestName, QuestDescription, QuestIconName, QuestDifficulty, RewardType, CurrencyType, RewardAmount,
               QuestSettingsKill, QuestSettingsDestructable, QuestSettingsTravel, QuestSettingsBasic, TargetValue,
               QuestType, DaysToComplete, EnemyRace, TargetSize, EnemyTarget, StructureToDestroy, TravelType,
               LocaleToVisit));

std::vector<Held<DailyQuest>> DailyQuest::OpenOfType(E_QUEST_TYPE type) {
    // Filtering works on a copy, so the profile's own list keeps its finished quests. A profile
    // must be loaded.
    std::vector<Held<DailyQuest>> open = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    std::erase_if(open,
                  [&](const DailyQuest* quest) { return !quest || quest->IsComplete || quest->QuestType != type; });
    return open;
}

void DailyQuest::IncrementProgress(float value) {
    // Meant for open quests, because reaching the target a second time would pay a second time.
    // Listeners hear of the progress before it is capped: 9 plus 3 with a target of 10 is raised
    // as 12, and SetComplete then makes it 10.
    CurrentValue += value;
    OnProgress.Raise();
    if (CurrentValue >= static_cast<float>(TargetValue))
        SetComplete();
}

void DailyQuest::SetComplete() {
    WasKilled = false;
    IsComplete = true;
    CurrentValue = static_cast<float>(TargetValue);
    // Paid and written together with the completion: a save that holds the finished quest always holds its reward,
    // however the game ends before the reward screen comes up. The screen only shows what was paid.
    if (PlayerProfile::LoadedProfile) {
        GiveReward();
        PlayerProfile::SaveProfile();
    }
    if (InGameHUD::Instance && InGameHUD::Instance->Panel_QuestRewards)
        InGameHUD::Instance->OpenQuestRewards(this);
    // Raised before the listeners are dropped, or none of them would hear of the ending.
    OnCompleted.Raise();
    DropListeners();
}

void DailyQuest::KillQuest() {
    WasKilled = true;
    // A quest that was given up also counts as finished, which keeps it out of OpenOfType.
    // WasKilled tells the two endings apart.
    IsComplete = true;
    OnCancelled.Raise();
    DropListeners();
}

void DailyQuest::DropListeners() {
    OnProgress.Clear();
    OnCancelled.Clear();
    OnCompleted.Clear();
}

void DailyQuest::ResetQuest() {
    // Only the progress and the flags go back. The objective, reward and text stay until
    // GenerateRandomQuest draws new ones.
    WasKilled = IsComplete = false;
    ShouldPlayRevealAnimation = true;
    CurrentValue = 0;
}

DailyQuestSettings* DailyQuest::Settings() const {
    switch (QuestType) {
    case E_QUEST_TYPE::KILL_ENEMY: return QuestSettingsKill.Get();
    case E_QUEST_TYPE::DESTRUCTABLE: return QuestSettingsDestructable.Get();
    case E_QUEST_TYPE::TRAVEL: return QuestSettingsTravel.Get();
    case E_QUEST_TYPE::EARN_XP: return QuestSettingsBasic.Get();
    // Without settings nothing is drawn, and GetDescription and GetIcon return the stored text and
    // icon.
    case E_QUEST_TYPE::CHEST: return nullptr;
    }
    return nullptr;
}

void DailyQuest::GenerateRandomQuest() {
    if (DailyQuestSettings* settings = Settings())
        settings->GetRandomQuest(*this);
}

std::string DailyQuest::GetDescription() {
    if (const DailyQuestSettings* settings = Settings())
        QuestDescription = settings->GetQuestDescription(*this);
    return QuestDescription;
}

std::string DailyQuest::GetIcon() {
    if (const DailyQuestSettings* settings = Settings())
        QuestIconName = settings->GetQuestIcon(*this);
    return QuestIconName;
}

std::string DailyQuest::GetProgressString() const {
    // WasKilled must be tested too, since a quest that was given up has IsComplete set and would
    // otherwise read "Completed".
    if (QuestType == E_QUEST_TYPE::TRAVEL && TravelType == E_TRAVEL_TYPE::LOCALE)
        return WasKilled || !IsComplete ? "Incomplete" : "Completed";
    if (QuestType == E_QUEST_TYPE::TRAVEL)
        return fmt::format("{}/{}", CeilToInt(CurrentValue), TargetValue);
    return fmt::format("{}/{}", CurrentValue, TargetValue);
}

void DailyQuest::GiveReward() const {
    if (!PlayerProfile::LoadedProfile)
        return Log::Error("DailyQuest.GiveReward: no profile is loaded");
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // The same amount means ranks for PIRATE_RANK and units of CurrencyType otherwise.
    if (RewardType == E_QUEST_REWARD_TYPE::PIRATE_RANK)
        profile.GiveBattlePassRank(RewardAmount);
    else
        profile.PlayerInventory.GiveCurrencySingle(CurrencyType, RewardAmount, E_REWARD_SOURCE_TYPE::QUESTS, false);
}

} // namespace skerrow
