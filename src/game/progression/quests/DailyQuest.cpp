#include "game/progression/quests/DailyQuest.h"

#include "engine/scene/Reflect.h"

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

} // namespace skerrow
