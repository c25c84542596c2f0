#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "game/ai/EntityEnums.h"
#include "game/profile/Currency.h"
#include "game/ship/TargetTypes.h"
#include "game/world/DestructableType.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

ENUM(E_QUEST_TYPE, KILL_ENEMY, DESTRUCTABLE, TRAVEL, CHEST, EARN_XP);
ENUM(E_TRAVEL_TYPE, DISTANCE, LOCALE);
ENUM(E_QUEST_DIFFICULTY, EASY, MEDIUM, HARD);
ENUM(E_QUEST_REWARD_TYPE, CURRENCY, PIRATE_RANK);

/// One of the player's four daily quests, or the template that it is copied from.
class DailyQuest : public Asset {
    REFLECTED(DailyQuest);

public:
    /// The loaded profile's quests of this type that are not complete.
    static std::vector<Held<DailyQuest>> OpenOfType(E_QUEST_TYPE type);

    /// The template's key in the save file.
    std::string QuestName;
    E_QUEST_TYPE QuestType{};
    E_QUEST_REWARD_TYPE RewardType = E_QUEST_REWARD_TYPE::PIRATE_RANK;
    E_CURRENCY_TYPE CurrencyType{};
    int RewardAmount = 10;
    /// The player ended the quest, and gets no reward.
    bool WasKilled = false;
    bool IsComplete = false;
    bool ShouldPlayRevealAnimation = false;
    int TargetValue = 0;
    float CurrentValue = 0;
    E_ENTITY_RACE EnemyRace{};
    E_ENTITY_SIZE TargetSize{};
    E_TARGETABLE_TYPE EnemyTarget = E_TARGETABLE_TYPE::SHIP;
    E_DYNAMIC_ENT_TYPE StructureToDestroy{};
    E_TRAVEL_TYPE TravelType{};
    E_WORLD_LOCALE LocaleToVisit{};
    DateTime DateAssigned;
    DateTime Expiration;

    /// Raises nothing.
    void SetCurrentValue(float value) { CurrentValue = value; }
    void IncrementProgress(float value);
    void SetComplete();

    // PENDING: settings, texts, listeners, ending a quest and giving its reward
};

} // namespace skerrow
