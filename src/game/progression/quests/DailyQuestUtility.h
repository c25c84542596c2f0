#pragma once

#include "game/progression/quests/DailyQuest.h"

namespace skerrow {

class PlayerProfile;

/// Finds quest templates, draws new quests from them, and once a day, after local midnight, replaces the quests that
/// are finished, ended or past their lifetime.
class DailyQuestUtility {
public:
    static constexpr std::string_view QuestFolder = "DailyQuests/";

    /// Letter case is ignored.
    static Ref<DailyQuest> GetQuestByName(std::string_view questName);
    /// Now is at or after its expiration.
    static bool IsQuestExpired(const DailyQuest& quest);
    /// Expired, finished or ended.
    static bool GetShouldReplaceDailyQuest(const DailyQuest& quest);
    /// Whether the daily replacement is due; when it is, the next one is set for the coming midnight.
    static bool ShouldResetDailyQuests();
    /// The daily replacement. The quest list calls it each time it shows.
    static void TryPopulateDailyQuests();
    /// A whole new set, all of different kinds; empty without templates.
    static std::vector<Held<DailyQuest>> GetUniqueRandomDailyQuestsArray();
    /// A new quest of a kind that the loaded profile does not keep.
    static Held<DailyQuest> GetUniqueRandomDailyQuest();
    /// The same for the given profile.
    static Held<DailyQuest> GetUniqueRandomDailyQuest(const PlayerProfile& currentProfile);
    /// Fills every slot with a new quest, all of different kinds.
    static void PopulateDailyQuestsArray(std::vector<Held<DailyQuest>>& questsArray, int playerLevel);

    static E_QUEST_DIFFICULTY DifficultyAt(int playerLevel);
    /// A copy of the template, fresh and drawn for a player of that level.
    static Held<DailyQuest> DrawQuest(const DailyQuest& original, int playerLevel);
};

} // namespace skerrow
