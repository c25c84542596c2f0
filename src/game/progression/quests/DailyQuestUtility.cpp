#include "game/progression/quests/DailyQuestUtility.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Text.h"

namespace skerrow {

namespace {

Catalogue<DailyQuest> ALL_QUESTS("DailyQuests/");

} // namespace

Ref<DailyQuest> DailyQuestUtility::GetQuestByName(std::string_view questName) {
    return ALL_QUESTS.Find([&](const DailyQuest& quest) { return EqualsIgnoringCase(quest.QuestName, questName); });
}

Held<DailyQuest> DailyQuestUtility::GetUniqueRandomDailyQuest(const PlayerProfile&) {
    return nullptr; // PENDING: draw the quest
}

void DailyQuestUtility::PopulateDailyQuestsArray(std::vector<Held<DailyQuest>>&, int) {
    // PENDING: draw the quests
}

} // namespace skerrow
