/*
 * Deals out daily quests, reshapes one of them for a quick finish and reads how it stands. Apart
 * from the drawing, the words find their quest by its kind through one shared lookup in the loaded
 * profile. The two words that change quests save the profile straight away, while the probes leave
 * it as it is.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/DailyQuestUtility.h"

// To read the daily quests, and to set a stage that play can finish in moments.
namespace skerrow::playtest {
namespace {

// Returns the profile's own quest, so what a caller writes through the reference changes the
// profile. A name that is no kind at all is a Failure, while a proper kind that the profile does
// not hold is Missing. Empty entries are skipped, and of two quests of one kind the first is
// taken.
DailyQuest& QuestOfKind(Arguments& arguments) {
    const std::string name = arguments.Text();
    const std::optional<E_QUEST_TYPE> kind = ParseEnum<E_QUEST_TYPE>(name);
    if (!kind)
        throw Failure(fmt::format("no quest kind {}", name));
    for (DailyQuest* quest : LoadedProfile().CurrentDailyQuests)
        if (quest && quest->QuestType == *kind)
            return *quest;
    throw Missing(fmt::format("the profile holds no {} quest", name));
}

const Command draw("quests draw", "Gives the loaded profile a fresh set of daily quests, as a new day does.",
                   [](Playthrough&, Arguments& arguments) {
                       // The command goes by its first word, so `draw` arrives as an argument and
                       // has to be checked here.
                       if (!arguments.Take("draw"))
                           throw Failure("quests takes draw");
                       PlayerProfile& profile = LoadedProfile();
                       // Fills the profile's array in place, with the player's level as it is now;
                       // the save after it makes the new set last.
                       DailyQuestUtility::PopulateDailyQuestsArray(profile.CurrentDailyQuests, profile.PlayerLevel);
                       PlayerProfile::SaveProfile();
                   });

const Command target("quest-target KIND N",
                     "Makes the profile's quest of that kind, such as KILL_ENEMY, ask for N of anything, in distance "
                     "for TRAVEL, and pay rank.",
                     [](Playthrough&, Arguments& arguments) {
                         DailyQuest& quest = QuestOfKind(arguments);
                         // Sets the filters for all kinds alike, whether or not this kind looks at
                         // them, which spares a case for each. CurrentValue, IsComplete and
                         // RewardAmount are not touched, so progress made earlier still stands
                         // against the new target.
                         quest.TargetValue = arguments.Integer();
                         quest.TravelType = E_TRAVEL_TYPE::DISTANCE;
                         quest.EnemyRace = E_ENTITY_RACE::DEFAULT;
                         quest.TargetSize = E_ENTITY_SIZE::DEFAULT;
                         quest.EnemyTarget = E_TARGETABLE_TYPE::EVERYTHING;
                         quest.StructureToDestroy = E_DYNAMIC_ENT_TYPE::ALL;
                         quest.RewardType = E_QUEST_REWARD_TYPE::PIRATE_RANK;
                         // The returned text is dropped, so the call can matter only for what it
                         // does to the quest. It therefore stands after the new values and before
                         // the save.
                         quest.GetDescription();
                         PlayerProfile::SaveProfile();
                     });

// A quest that the profile lacks makes the lookup throw, so a reading of 0 means that the quest is
// there and has no progress.
const Probe progress("quest-progress KIND", "The progress of the profile's quest of that kind.",
                     [](Arguments& arguments) { return QuestOfKind(arguments).CurrentValue; });
const Probe done("quest-done KIND", "Whether the profile's quest of that kind is finished.",
                 [](Arguments& arguments) { return QuestOfKind(arguments).IsComplete; });
const Probe reward("quest-reward KIND", "The rank or currency that the quest of that kind pays.",
                   [](Arguments& arguments) { return QuestOfKind(arguments).RewardAmount; });

} // namespace
} // namespace skerrow::playtest
