#pragma once

#include "game/progression/quests/DailyQuest.h"

namespace skerrow {

class PlayerProfile;

/// Finds quest templates and draws new quests from them.
class DailyQuestUtility {
public:
    /// Letter case is ignored.
    static Ref<DailyQuest> GetQuestByName(std::string_view questName);
    /// A new quest of a kind that the profile does not hold.
    static Held<DailyQuest> GetUniqueRandomDailyQuest(const PlayerProfile& profile);
    /// Fills every slot with a new quest, all of different kinds.
    static void PopulateDailyQuestsArray(std::vector<Held<DailyQuest>>& quests, int playerLevel);

    // PENDING: the daily replacement
};

} // namespace skerrow
