/*
 * Checks that the quest templates can supply a full set of daily quests, even to a player at level
 * 1. One pass over the templates tests names and settings and gathers the kinds, which are counted
 * at the end. Chest quests are exempt from the settings test.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuestSettings.h"
#include "game/progression/quests/DailyQuestUtility.h"

#include <set>

// What the daily quests need of their templates and settings.
namespace skerrow {
namespace {

// Takes the concrete settings class, since each one declares its own RewardsPool and the base has
// none.
template <class Settings>
void ExpectFirstLevelServed(ContentCheck& check, const DailyQuest& quest, const Settings* settings) {
    if (!check.Expect(settings, quest, fmt::format("a {} quest needs the settings of its kind", quest.QuestType)))
        return;
    // An empty pool fails too. A row for levels 1 to 99 passes, one for 2 to 99 does not.
    check.Expect(
        std::ranges::any_of(settings->RewardsPool, [](const auto& row) { return row.LevelRange.IsInRange(1); }),
        *settings, "a new player's quests need a reward row for level 1");
}

const ContentRule questTemplates("Daily quests", [](ContentCheck& check) {
    const std::vector<Ref<DailyQuest>> templates = Resources::LoadAll<DailyQuest>(DailyQuestUtility::QuestFolder);
    std::set<E_QUEST_TYPE> kinds;
    std::set<std::string> names;
    for (const Ref<DailyQuest>& quest : templates) {
        kinds.insert(quest->QuestType);
        // "Gold Run" and "gold run" clash here, as GetQuestByName could not tell them apart.
        check.Expect(names.insert(ToLower(quest->QuestName)).second, *quest,
                     "saves know a quest by its name, which must be unique whatever its letter case");
        switch (quest->QuestType) {
        case E_QUEST_TYPE::KILL_ENEMY: ExpectFirstLevelServed(check, *quest, quest->QuestSettingsKill.Get()); break;
        case E_QUEST_TYPE::DESTRUCTABLE:
            ExpectFirstLevelServed(check, *quest, quest->QuestSettingsDestructable.Get());
            break;
        case E_QUEST_TYPE::TRAVEL: ExpectFirstLevelServed(check, *quest, quest->QuestSettingsTravel.Get()); break;
        case E_QUEST_TYPE::EARN_XP:
            // Settings of another class cast to null and are reported like missing ones.
            ExpectFirstLevelServed(check, *quest,
                                   dynamic_cast<const DailyQuestSettings_Basic*>(quest->QuestSettingsBasic.Get()));
            break;
        case E_QUEST_TYPE::CHEST: break;
        }
    }
    // Counts kinds, not templates: five templates of three kinds give 3, and DrawSet would have to
    // repeat one.
    check.Expect(kinds.size() >= PlayerProfile::MAX_NUM_QUESTS, DailyQuestUtility::QuestFolder,
                 "a player holds four quests of different kinds, so the templates need at least four kinds");
});

} // namespace
} // namespace skerrow
