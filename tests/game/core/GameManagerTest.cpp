/*
 * Exercises a live run of the game: when the profile is written, how a run starts and ends, what
 * survives a change of ship, and how quests, hints and hired friends behave. The tests act through
 * the fixture's Game, Player and Profile or raise the game manager's events by hand, then compare
 * the live state with a profile read again from the system. Friends builds on Runs by hiring one
 * friend before each test and logging later arrivals through an event. Much of what is checked
 * happens after a delay, so the simulated seconds between two checks are part of each test.
 */
#include "engine/physics/Body.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/statics/Places.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/BoatMotor.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;

class Runs : public SeaTest {
protected:
    /// The profile as a new launch would find it.
    static Held<PlayerProfile> OnDisk() {
        // Reads the saved profiles again, so that a test compares what was written and not the
        // live object it has just changed.
        PlayerProfile::RefreshSystemProfiles();
        return PlayerProfile::ProfilesOnSystem.at(0);
    }
};

TEST_F(Runs, PausingAndLosingFocusSaveButResumingDoesNot) {
    Profile().TotalShipsKilled = 1;
    GameManager::TogglePause(true);
    // This kill is counted while the game is already paused. Neither the repeated pause nor the
    // resume may write it, so the disk still holds 1 until the focus is lost.
    Profile().TotalShipsKilled = 2;
    GameManager::TogglePause(true);
    GameManager::TogglePause(false);
    EXPECT_EQ(OnDisk()->TotalShipsKilled, 1);

    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk()->TotalShipsKilled, 2);
}

TEST_F(Runs, SavingBeforeTheWorldIsBuiltKeepsTheSavedStructures) {
    // The entry exists only in the profile, with nothing spawned for it. A save that gathered its
    // list from the scene would write an empty one over it.
    Profile().SavedStructures.push_back({.Id = "bank_1"});
    GameManager::TogglePause(true);
    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk()->SavedStructures.size(), 1u);
}

TEST_F(Runs, DeathSavesAndEndsTheRunAndItCannotBeStartedTwice) {
    // The fixture has already started the run, so this second start has to be refused with exactly
    // one error.
    Game().StartGame();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to start game, game already started."));

    Profile().TotalShipsKilled = 3;
    Player().Kill();
    ASSERT_TRUE(RunUntil(GameManager::HasGameEnded));
    EXPECT_EQ(OnDisk()->TotalShipsKilled, 3);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Runs, ANewShipTakesOverThePlaceHeadingAndHealthOfTheOld) {
    Player().Self().SetPose({4, 0, 7}, FromEuler(0, 120, 0));
    Player().SetHealthPercent(0.4f);
    const Ref<Ship> old = Player();
    GameManager::ChangeShips();

    EXPECT_NE(&Player(), old.Get());
    EXPECT_LT(Distance(Player().Self().Position(), {4, 0, 7}), 0.01f);
    EXPECT_NEAR(Player().Self().Euler().y, 120, 0.01f);
    EXPECT_NEAR(Player().GetHealthDelta(), 0.4f, 0.01f);
    // The old hull may linger for a while after the change. Eleven seconds later she must be gone,
    // which the reference shows by turning false.
    RunSeconds(11);
    EXPECT_FALSE(old);
}

TEST_F(Runs, ALighthouseThatIsGoneFallsBackToTheLocalesStart) {
    GameManager::SpawnStartData = {.LighthouseSpawnType = E_LIGHTHOUSE_TYPE::RED};
    // No time is advanced after this call, so the fallback has to reset the choice and leave a
    // living ship by the time the routine is first left.
    Game().StartRoutine(Game().TrySpawnShipStart());
    EXPECT_EQ(GameManager::SpawnStartData.LighthouseSpawnType, E_LIGHTHOUSE_TYPE::NONE);
    EXPECT_TRUE(GameManager::IsPlayerAlive());
}

TEST_F(Runs, EveryDistanceQuestCountsTheWaySailedButNotAWrap) {
    const auto quest = [] {
        Held<DailyQuest> quest = MakeAsset<DailyQuest>();
        quest->QuestType = E_QUEST_TYPE::TRAVEL;
        quest->TravelType = E_TRAVEL_TYPE::DISTANCE;
        quest->TargetValue = 100000;
        return quest;
    };
    // Two quests of one kind must advance by the same amount; an update that stopped at the first
    // match would leave the second behind.
    const Held<DailyQuest> first = quest(), second = quest();
    Profile().CurrentDailyQuests = {first, second};
    RunSeconds(4);
    EXPECT_GT(first->CurrentValue, 2);
    EXPECT_EQ(first->CurrentValue, second->CurrentValue);

    const float beforeWrap = first->CurrentValue;
    const Vec3 jump{-300, 0, 0};
    Player().Self().Move(jump);
    // The event carries half of the jump, here -150 for a move of -300. Two seconds of sailing
    // stay well under 20, whereas a wrap counted as sailing would add about 300.
    GameManager::OnPlayerTeleported.Raise({jump.x / 2, jump.z / 2});
    RunSeconds(2);
    EXPECT_GT(first->CurrentValue, beforeWrap);
    EXPECT_LT(first->CurrentValue - beforeWrap, 20);
    EXPECT_EQ(first->CurrentValue, second->CurrentValue);
}

TEST_F(Runs, TheFirstMatesHintOnComingHomeIsHeardOnceAtAnyLevelAndStaysHeardOverALaunch) {
    for (const int level : {1, 4, 9, 10, 40}) {
        const std::string hint = fmt::format("notify_humans_lv{}", level);
        Profile().PlayerLevel = level;
        // Coming home needs somewhere to come from: each round starts again in another locale
        // before HUMAN is announced.
        Game().CurrentLocale = E_WORLD_LOCALE::ORC;
        GameManager::OnLocaleChange.Raise(E_WORLD_LOCALE::HUMAN);
        ASSERT_TRUE(RunUntil([&] { return Profile().HasShownNotificationText(hint); }, 15)) << hint;
        EXPECT_FALSE(Scene::FindAll<UINotificationWindow>().empty()) << hint << " opened no window";
        // Pausing writes the profile; resuming lets time run on for the next level.
        GameManager::TogglePause(true);
        GameManager::TogglePause(false);
        EXPECT_TRUE(OnDisk()->HasShownNotificationText(hint)) << hint << " is forgotten at the next launch";
        // Puts time between the levels, so that the next round's window check is not met by the
        // window of this one.
        RunSeconds(6);
    }
}

class Friends : public Runs {
protected:
    Friends() {
        // The listener is added before the first hire, so Spawned holds that arrival too.
        GameManager::OnFriendSpawned.Add(Owner(), [this](BrinkoFriend& unit) { Spawned.push_back(&unit); });
        // Serves only as the pattern for the hire and is destroyed straight after. The tests
        // expect one entry in Spawned, the hired friend.
        const Ref<BrinkoFriend> kind = BrinkoEntitySpawner::SpawnEntity<BrinkoFriend>("Deckhand");
        GameManager::SpawnSavedFriendly(*kind, 2, "deckhand_1");
        Destroy(kind->Self());
        RunFrames(2);
    }

    // Gives the lives of the first saved friend, or 0 when none is saved.
    int SavedLives() const {
        const auto& saved = Profile().SavedFriendlyAI;
        return saved.empty() ? 0 : saved.front().NumLives;
    }

    // Entries are not removed when a friend dies, so the size counts arrivals, not friends afloat.
    std::vector<Ref<BrinkoFriend>> Spawned;
};

TEST_F(Friends, AFriendArrivesOnOpenWaterAndNeverInsideAnIsland) {
    // It comes from a ring round the ship. Land over all of it but its first point sends it there: solid land, and in
    // one place an island whose land within the shore's wall is hollow, and whose middle lies far from that wall.
    Player().MotorComponent()->Stop();
    RunFrames();
    const Vec3 ship = Flat(Player().GetDamageTargetPosition());
    const std::vector<Vec3> ring = BrinkoStatics::GetPositionsOnCircle(ship, 12, 20);
    Spawn(fmt::format("{{layer: StaticObstacles, position: [{}, 0, {}], components: {{MeshRenderer: {{Model: "
                      "islands/round}}, ShoreCollider: {{}}}}}}",
                      ring[1].x, ring[1].z));
    // Starts at 2 because point 0 stays open water and point 1 already has the round island.
    for (size_t point = 2; point < ring.size(); ++point)
        Spawn(fmt::format(
            "{{layer: StaticObstacles, position: [{}, 0, {}], components: {{SphereCollider: {{Radius: 4}}}}}}",
            ring[point].x, ring[point].z));
    RunFrames();
    const std::vector<Vec3> arrivals = GameManager::FindAvailableSpawnPositions();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_LT(Distance(arrivals.front(), ring[0]), 0.1f);
}

TEST_F(Friends, AFriendWithALifeLeftComesBackAfterItsDeathAndThenIsGone) {
    ASSERT_EQ(Spawned.size(), 1u);
    // Hired with 2 lives, the friend returns with 1 after this death. The next death uses up the
    // last one, so nobody arrives and the saved entry goes.
    Spawned.back()->Kill();
    RunSeconds(6);
    ASSERT_EQ(Spawned.size(), 2u);
    EXPECT_EQ(Spawned.back()->NumLives, 1);
    EXPECT_EQ(SavedLives(), 1);

    Spawned.back()->Kill();
    RunSeconds(6);
    EXPECT_EQ(Spawned.size(), 2u);
    EXPECT_TRUE(Profile().SavedFriendlyAI.empty());
}

TEST_F(Friends, AFriendSunkAfterTheShipKeepsItsPaidLivesForTheNextRun) {
    ASSERT_EQ(Spawned.size(), 1u);
    // The order matters: with the ship dead first, the friend's death still takes one of its 2
    // lives, but the one left is saved instead of being spent on a return.
    Player().Kill();
    Spawned.back()->Kill();
    ASSERT_TRUE(RunUntil(GameManager::HasGameEnded));
    EXPECT_EQ(Spawned.size(), 1u);
    EXPECT_EQ(SavedLives(), 1);
    EXPECT_EQ(OnDisk()->SavedFriendlyAI.size(), 1u);
}

// Hired for the captain, not for her hull: two of a kind are as many as she may have, in a new ship as in the old.
TEST_F(Friends, FriendsHiredBeforeAShipChangeStillCountAsTheCaptains) {
    ASSERT_EQ(Spawned.size(), 1u);
    const std::string kind = Spawned.back()->ShipName();
    GameManager::SpawnSavedFriendly(*Spawned.back(), 2, "deckhand_2");
    RunFrames(2);
    const BrinkoAIManager& manager = *GameManager::AI_MANAGER;
    // Shows that two friends reach the limit before the change; without this the later checks
    // could pass for another reason.
    ASSERT_FALSE(manager.CanSpawnMercenaryWithName(kind));
    GameManager::ChangeShips();
    RunFrames(2);
    EXPECT_FALSE(manager.CanSpawnMercenaryWithName(kind));
    // Long enough for the old hull to be removed. A count tied to her would drop at that point and
    // allow a third friend.
    RunSeconds(11);
    EXPECT_FALSE(manager.CanSpawnMercenaryWithName(kind)) << "once the old hull is gone";
}

} // namespace
} // namespace skerrow
