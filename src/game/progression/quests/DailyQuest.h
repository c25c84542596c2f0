#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Event.h"
#include "game/ai/EntityEnums.h"
#include "game/profile/Currency.h"
#include "game/ship/TargetTypes.h"
#include "game/world/WorldLocale.h"
#include "game/world/props/DestructableType.h"

namespace skerrow {

class DailyQuestSettings;
class DailyQuestSettings_Destructable;
class DailyQuestSettings_Kill;
class DailyQuestSettings_Travel;

ENUM(E_QUEST_TYPE, KILL_ENEMY, DESTRUCTABLE, TRAVEL, CHEST, EARN_XP);
ENUM(E_TRAVEL_TYPE, DISTANCE, LOCALE);
ENUM(E_QUEST_DIFFICULTY, EASY, MEDIUM, HARD);
ENUM(E_QUEST_REWARD_TYPE, CURRENCY, PIRATE_RANK);

/// One of the player's four daily quests, or the template that it is copied from. Play advances it; once it reaches
/// its objective it completes at once, pays, and its reward screen is queued. The settings of its kind draw its
/// objective.
class DailyQuest : public Asset {
    REFLECTED(DailyQuest);

public:
    /// The loaded profile's quests of this type that are not complete.
    static std::vector<Held<DailyQuest>> OpenOfType(E_QUEST_TYPE type);

    /// The template's key in the save file.
    std::string QuestName;
    std::string QuestDescription;
    std::string QuestIconName = "Combo";
    E_QUEST_DIFFICULTY QuestDifficulty = E_QUEST_DIFFICULTY::EASY;
    E_QUEST_REWARD_TYPE RewardType = E_QUEST_REWARD_TYPE::PIRATE_RANK;
    E_CURRENCY_TYPE CurrencyType{};
    int RewardAmount = 10;
    /// The player ended the quest, and gets no reward.
    bool WasKilled = false;
    /// Finished, completed or ended.
    bool IsComplete = false;
    bool ShouldPlayRevealAnimation = false;
    Ref<DailyQuestSettings_Kill> QuestSettingsKill;
    Ref<DailyQuestSettings_Destructable> QuestSettingsDestructable;
    Ref<DailyQuestSettings_Travel> QuestSettingsTravel;
    /// Draws an EARN_XP quest.
    Ref<DailyQuestSettings> QuestSettingsBasic;
    int TargetValue = 0;
    float CurrentValue = 0;
    E_QUEST_TYPE QuestType{};
    int DaysToComplete = 1;
    /// DEFAULT stands for any race.
    E_ENTITY_RACE EnemyRace = E_ENTITY_RACE::DEFAULT;
    /// DEFAULT stands for any size.
    E_ENTITY_SIZE TargetSize = E_ENTITY_SIZE::DEFAULT;
    /// EVERYTHING stands for any kind and size.
    E_TARGETABLE_TYPE EnemyTarget = E_TARGETABLE_TYPE::SHIP;
    E_DYNAMIC_ENT_TYPE StructureToDestroy = E_DYNAMIC_ENT_TYPE::ALL;
    E_TRAVEL_TYPE TravelType{};
    E_WORLD_LOCALE LocaleToVisit = E_WORLD_LOCALE::HUMAN;
    DateTime DateAssigned;
    DateTime Expiration;

    Event<> OnProgress;
    Event<> OnCancelled;
    Event<> OnCompleted;

    /// Raises nothing.
    void SetCurrentValue(float value) { CurrentValue = value; }
    void IncrementProgress(float value);
    /// Pays the reward and saves, then queues the reward screen when there is a HUD.
    void SetComplete();
    /// The player gives it up: it is finished, keeps its progress and pays nothing.
    void KillQuest();
    void ResetQuest();
    /// Lets the settings of its kind draw its objective, reward, lifetime, icon and text.
    void GenerateRandomQuest();
    std::string GetDescription();
    std::string GetIcon();
    /// "3/10"; a distance is rounded up, and a locale is "Incomplete" or "Completed".
    std::string GetProgressString() const;
    /// Pays without saving: the completion saves once for the quest and its reward.
    void GiveReward() const;

private:
    /// The settings that draw this kind, or null for CHEST.
    DailyQuestSettings* Settings() const;
    void DropListeners();
};

} // namespace skerrow
