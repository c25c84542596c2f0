/*
 * Exercises the daily quests on the loaded content: drawing a set, the midnight reset, replacing
 * finished quests, progress, payment and wording. The QuestTest fixture stops the clock at Morning
 * and fills the profile's quest list before each test. The tests then write straight to that
 * shared profile, its quests and the clock, and check what the utility and the quests make of it.
 * A test that needs another day moves the clock before it calls the utility, because the reset is
 * decided inside that call.
 */
#include "game/hud/InGameHUD.h"
#include "game/progression/quests/DailyQuestSettings.h"
#include "tests/game/progression/QuestTest.h"

#include <set>

namespace skerrow {
namespace {

/// The quests themselves, on the real content.
class DailyQuests : public QuestTest {
protected:
    // Reduces a list to its distinct kinds, so a result as large as the list proves that no kind
    // repeats. Entries are dereferenced unchecked, so the list must have no empty slot.
    static std::set<E_QUEST_TYPE> KindsOf(const std::vector<Held<DailyQuest>>& quests) {
        std::set<E_QUEST_TYPE> kinds;
        for (const DailyQuest* quest : quests)
            kinds.insert(quest->QuestType);
        return kinds;
    }

    // Returns the live quest in the profile's list, so what a test sets through it is what the
    // game code sees. It relies on the set holding every kind; a missing one ends the test by the
    // throw.
    static DailyQuest& OfKind(E_QUEST_TYPE kind) {
        for (DailyQuest* quest : Quests())
            if (quest && quest->QuestType == kind)
                return *quest;
        throw std::runtime_error("no quest of that kind");
    }

    static const DailyQuestSettings& Settings(std::string_view name) {
        return Resources::Require<DailyQuestSettings>(fmt::format("Quests/{}", name));
    }
};

TEST_F(DailyQuests, EverySetHoldsOneQuestOfEachKindAndEveryQuestIsWorded) {
    // The sets are drawn at random, so a clash of kinds that happens only now and then needs many
    // draws to show.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<Held<DailyQuest>> set = DailyQuestUtility::GetUniqueRandomDailyQuestsArray();
        ASSERT_EQ(set.size(), 4u);
        EXPECT_EQ(KindsOf(set).size(), 4u);
        for (DailyQuest* quest : set) {
            // Finding a locale is done or not done and has nothing to count, so it alone must have
            // no positive target. The comparison below works both ways: a locale quest with a
            // target fails, and so does any other quest without one.
            const bool findsALocale =
                quest->QuestType == E_QUEST_TYPE::TRAVEL && quest->TravelType == E_TRAVEL_TYPE::LOCALE;
            EXPECT_EQ(quest->TargetValue > 0, !findsALocale) << quest->QuestName;
            EXPECT_FALSE(quest->GetDescription().empty()) << quest->QuestName;
            // The clock stands still, so the expiry is exact: a quest of 3 days drawn at nine on 3
            // June ends at nine on 6 June.
            EXPECT_EQ(quest->Expiration, Morning + TimeSpan::Days(quest->DaysToComplete));
        }
    }
    // This set was filled by the fixture through PopulateDailyQuestsArray, another way in than the
    // draws above.
    EXPECT_EQ(KindsOf(Quests()).size(), 4u) << "a new profile's own set";
}

// ShouldResetDailyQuests is more than a query: when it answers true it also moves ResetTime on to
// the next midnight. That is why asking twice at the same moment gives true and then false.
TEST_F(DailyQuests, TheResetComesAtTheFirstShowingAfterMidnight) {
    Profile().ResetTime = Morning.StartOfDay().ToString();
    EXPECT_TRUE(DailyQuestUtility::ShouldResetDailyQuests());
    EXPECT_EQ(DateTime::Parse(Profile().ResetTime), DateTime::Of({2030, 6, 4}));
    EXPECT_FALSE(DailyQuestUtility::ShouldResetDailyQuests());

    Clock::Set(DateTime::Of({2030, 6, 4}));
    EXPECT_TRUE(DailyQuestUtility::ShouldResetDailyQuests()) << "the very moment counts as passed";
    // Days have gone by without a showing. The new reset time is the midnight after the present
    // clock, 10 June, so the missed days do not each bring a reset of their own.
    Clock::Set(DateTime::Of({2030, 6, 9, 23, 59, 59}));
    EXPECT_TRUE(DailyQuestUtility::ShouldResetDailyQuests());
    EXPECT_EQ(DateTime::Parse(Profile().ResetTime), DateTime::Of({2030, 6, 10}));

    // The bad text is also overwritten with a readable time, so it causes one reset and not one at
    // each call. The clock still stands on 9 June, hence 10 June again.
    Profile().ResetTime = "the day the sea froze";
    EXPECT_TRUE(DailyQuestUtility::ShouldResetDailyQuests()) << "a time that cannot be read is passed";
    EXPECT_EQ(DateTime::Parse(Profile().ResetTime), DateTime::Of({2030, 6, 10}));
}

TEST_F(DailyQuests, AResetReplacesOnlyWhatIsFinishedAndKeepsTheKindsApart) {
    // A reset time equal to the clock counts as passed, so the first TryPopulateDailyQuests below
    // does a reset.
    Profile().ResetTime = Morning.ToString();
    std::vector<Held<DailyQuest>>& quests = Quests();
    // Slots 0 and 2 are finished in two ways, one ended early with some progress and one simply
    // marked complete. Both must be refilled.
    quests[0]->SetCurrentValue(1);
    quests[0]->KillQuest();
    quests[2]->IsComplete = true;
    // The list is a live reference whose slots may change, so the two handles are copied out
    // before the reset to compare with afterwards.
    const Held<DailyQuest> second = quests[1], fourth = quests[3];

    DailyQuestUtility::TryPopulateDailyQuests();
    EXPECT_EQ(quests[1], second);
    EXPECT_EQ(quests[3], fourth);
    EXPECT_FALSE(quests[0]->IsComplete || quests[2]->IsComplete);
    EXPECT_EQ(KindsOf(quests).size(), 4u);

    // The first call has moved the reset time past the present clock. A quest that ends now
    // therefore stays in its slot until the next midnight.
    quests[1]->KillQuest();
    DailyQuestUtility::TryPopulateDailyQuests();
    EXPECT_EQ(quests[1], second) << "nothing is replaced between resets";

    // Nine on 4 June lies past the midnight set by the first reset. With all four finished at once
    // nothing is kept, and the new quests must still differ in kind from each other.
    Clock::Set(Morning + TimeSpan::Days(1));
    for (DailyQuest* quest : quests)
        quest->IsComplete = true;
    DailyQuestUtility::TryPopulateDailyQuests();
    EXPECT_EQ(std::ranges::count_if(quests, [](const DailyQuest* quest) { return quest->IsComplete; }), 0);
    EXPECT_EQ(KindsOf(quests).size(), 4u);
}

TEST_F(DailyQuests, ExperienceCompletesAQuestOnceAndItsListenersGo) {
    DailyQuest& quest = OfKind(E_QUEST_TYPE::EARN_XP);
    // 95 and 10 make 105, which passes the target. The value must stop at 100, and the second
    // payment must reach neither listener.
    quest.TargetValue = 100;
    quest.SetCurrentValue(95);
    int progress = 0, completions = 0;
    quest.OnProgress.Add(Owner(), [&] { ++progress; });
    quest.OnCompleted.Add(Owner(), [&] { ++completions; });

    Profile().GiveXp(10, {}, E_REWARD_SOURCE_TYPE::QUESTS);
    EXPECT_TRUE(quest.IsComplete);
    EXPECT_EQ(quest.GetProgressString(), "100/100");
    Profile().GiveXp(10, {}, E_REWARD_SOURCE_TYPE::QUESTS);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(quest.CurrentValue, 100);
}

TEST_F(DailyQuests, EndingAQuestKeepsItsProgressAndPaysNothing) {
    DailyQuest& quest = OfKind(E_QUEST_TYPE::KILL_ENEMY);
    quest.SetCurrentValue(3);
    int cancels = 0, completions = 0;
    quest.OnCancelled.Add(Owner(), [&] { ++cancels; });
    quest.OnCompleted.Add(Owner(), [&] { ++completions; });
    const int gold = Profile().PlayerInventory.PlayerCurrency.Gold;
    quest.KillQuest();
    // An ended quest counts as complete too, so IsComplete alone does not tell it from one that
    // was won; WasKilled does.
    EXPECT_TRUE(quest.IsComplete && quest.WasKilled);
    EXPECT_EQ(quest.CurrentValue, 3);
    EXPECT_EQ(std::pair(cancels, completions), std::pair(1, 0));
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold);
}

TEST_F(DailyQuests, AwayFromTheSeaAFinishedQuestPaysAtOnceAndIsSaved) {
    // With the HUD gone there is no rewards screen to show the win. The frames let the destruction
    // take effect before the instance is checked.
    Destroy(InGameHUD::Instance->Self());
    RunFrames();
    ASSERT_FALSE(InGameHUD::Instance);
    DailyQuest& quest = OfKind(E_QUEST_TYPE::EARN_XP);
    // The reward is set by hand because the drawn one may be of another type or amount.
    quest.RewardType = E_QUEST_REWARD_TYPE::CURRENCY;
    quest.CurrencyType = E_CURRENCY_TYPE::GOLD;
    quest.RewardAmount = 321;
    const int gold = Profile().PlayerInventory.PlayerCurrency.Gold;
    quest.SetComplete();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold + 321);
    // No frame runs between SetComplete and this read, so both the payment and the save must
    // happen inside that call.
    const Held<PlayerProfile> saved = ProfileOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerInventory.PlayerCurrency.Gold, gold + 321);
}

TEST_F(DailyQuests, ProgressAndObjectivesReadAsThePlayerExpects) {
    DailyQuest& travel = OfKind(E_QUEST_TYPE::TRAVEL);
    travel.TravelType = E_TRAVEL_TYPE::DISTANCE;
    travel.TargetValue = 500;
    // Fractions are rounded up for display: 36.2 reads as 37, where the nearest whole number would
    // be 36.
    travel.SetCurrentValue(36.2f);
    EXPECT_EQ(travel.GetProgressString(), "37/500");
    travel.TravelType = E_TRAVEL_TYPE::LOCALE;
    EXPECT_EQ(travel.GetProgressString(), "Incomplete");

    DailyQuest& props = OfKind(E_QUEST_TYPE::DESTRUCTABLE);
    // DEFAULT reads as any size, ALL names all three structures, and the noun follows the count.
    // The text is built from the fields at each call, so one quest serves every row.
    const std::tuple<int, E_DYNAMIC_ENT_TYPE, E_ENTITY_SIZE, std::string_view> wordings[] = {
        {1, E_DYNAMIC_ENT_TYPE::BOAT, E_ENTITY_SIZE::SMALL, "Destroy 1 Small Boat"},
        {3, E_DYNAMIC_ENT_TYPE::ALL, E_ENTITY_SIZE::DEFAULT, "Destroy 3 Any Size Docks, Boats, or Buoys"},
        {4, E_DYNAMIC_ENT_TYPE::BUOY, E_ENTITY_SIZE::DEFAULT, "Destroy 4 Any Size Buoys"},
    };
    for (const auto& [count, type, size, text] : wordings) {
        props.TargetValue = count;
        props.StructureToDestroy = type;
        props.TargetSize = size;
        EXPECT_EQ(props.GetDescription(), text);
    }
}

TEST_F(DailyQuests, ObjectivesRoundToTheirStepAndRangesOfMembersHold) {
    const DailyQuestSettings& kill = Settings("Kill");
    // Equal ends take the chance out of the draw: {12, 12} can only give 12. The step here is
    // five, so 12 falls to 10 and 13 rises to 15, but 2 stays 2 because an objective of 0 would
    // ask for nothing.
    const std::pair<int, int> rounding[] = {{12, 10}, {13, 15}, {2, 2}, {25, 25}};
    for (const auto& [drawn, objective] : rounding)
        EXPECT_EQ(kill.GetRandomTargetAmount({drawn, drawn}), objective) << drawn;
    // The step here is ten. 25 is two and a half steps and goes to two, 35 is three and a half and
    // goes to four.
    EXPECT_EQ(Settings("Basic").GetRandomTargetAmount({25, 25}), 20) << "halves go to the even step";
    EXPECT_EQ(Settings("Basic").GetRandomTargetAmount({35, 35}), 40);

    // With the bounds the wrong way round there is no range to draw from, and the first bound is
    // returned.
    EXPECT_EQ(DailyQuestSettings::GetRandomEnumInRange(E_ENTITY_SIZE::LARGE, E_ENTITY_SIZE::SMALL, "size"),
              E_ENTITY_SIZE::LARGE);
    for (int draw = 0; draw < 100; ++draw) {
        const E_ENTITY_SIZE size =
            DailyQuestSettings::GetRandomEnumInRange(E_ENTITY_SIZE::SMALL, E_ENTITY_SIZE::LARGE, "size");
        EXPECT_TRUE(size != E_ENTITY_SIZE::DEFAULT && size != E_ENTITY_SIZE::EXTRA_LARGE);
    }

    // One roll for each currency, from diamond at the low end to gold. They show which band a roll
    // falls in, not where the bands meet.
    const std::pair<float, E_CURRENCY_TYPE> rolls[] = {{0.03f, E_CURRENCY_TYPE::DIAMOND},
                                                       {0.1f, E_CURRENCY_TYPE::RUBY},
                                                       {0.2f, E_CURRENCY_TYPE::SAPPHIRE},
                                                       {0.3f, E_CURRENCY_TYPE::EMERALD},
                                                       {0.5f, E_CURRENCY_TYPE::GOLD}};
    for (const auto& [roll, currency] : rolls)
        EXPECT_EQ(kill.RollCurrency(roll), currency) << roll;
}

TEST_F(DailyQuests, KillsOfTheLocalesNeverAskForTheLastLocaleFound) {
    Profile().SetLocaleUnlockState(E_WORLD_LOCALE::ORC, true);
    // The order matters as well as the members: HUMAN must stand last for the draws below to test
    // that the last locale is left out.
    ASSERT_EQ(Profile().GetUnlockedLocales(), (std::vector{E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN}));
    const DailyQuest& original = *DailyQuestUtility::GetQuestByName("kill");
    for (int draw = 0; draw < 30; ++draw) {
        const Held<DailyQuest> quest = DailyQuestUtility::DrawQuest(original, 1);
        EXPECT_TRUE(quest->EnemyRace == E_ENTITY_RACE::ORC || ToInt(quest->EnemyRace) >= ToInt(E_ENTITY_RACE::NATIVE))
            << EnumName(quest->EnemyRace);
    }
}

} // namespace
} // namespace skerrow
