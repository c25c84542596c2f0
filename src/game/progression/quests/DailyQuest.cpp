#include "game/progression/quests/DailyQuest.h"

#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT(DailyQuest, Asset,
        FIELDS(QuestName, QuestType, RewardType, CurrencyType, RewardAmount, TargetValue, EnemyRace, TargetSize,
               EnemyTarget, StructureToDestroy, TravelType, LocaleToVisit));

void DailyQuest::IncrementProgress(float value) {
    CurrentValue += value; // PENDING: raise OnProgress
    if (CurrentValue >= static_cast<float>(TargetValue))
        SetComplete();
}

void DailyQuest::SetComplete() {
    WasKilled = false;
    IsComplete = true;
    CurrentValue = static_cast<float>(TargetValue);
    // PENDING: queue the reward screen and raise OnCompleted
}

std::vector<Held<DailyQuest>> DailyQuest::OpenOfType(E_QUEST_TYPE type) {
    std::vector<Held<DailyQuest>> open = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    std::erase_if(open,
                  [&](const DailyQuest* quest) { return !quest || quest->IsComplete || quest->QuestType != type; });
    return open;
}

} // namespace skerrow
