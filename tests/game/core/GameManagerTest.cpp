#include "engine/physics/Body.h"
#include "game/ship/BoatMotor.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;

class Runs : public SeaTest {
protected:
    /// The profile as a new launch would find it.
    static Held<PlayerProfile> OnDisk() {
        PlayerProfile::RefreshSystemProfiles();
        return PlayerProfile::ProfilesOnSystem.at(0);
    }
};

TEST_F(Runs, PausingAndLosingFocusSaveButResumingDoesNot) {
    Profile().TotalShipsKilled = 1;
    GameManager::TogglePause(true);
    Profile().TotalShipsKilled = 2;
    GameManager::TogglePause(true);
    GameManager::TogglePause(false);
    EXPECT_EQ(OnDisk()->TotalShipsKilled, 1);

    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk()->TotalShipsKilled, 2);
}

TEST_F(Runs, SavingBeforeTheWorldIsBuiltKeepsTheSavedStructures) {
    Profile().SavedStructures.push_back({.Id = "bank_1"});
    GameManager::TogglePause(true);
    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk()->SavedStructures.size(), 1u);
}

TEST_F(Runs, DeathSavesAndEndsTheRunAndItCannotBeStartedTwice) {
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
    RunSeconds(11);
    EXPECT_FALSE(old);
}

TEST_F(Runs, ALighthouseThatIsGoneFallsBackToTheLocalesStart) {
    GameManager::SpawnStartData = {.LighthouseSpawnType = E_LIGHTHOUSE_TYPE::RED};
    Game().StartRoutine(Game().TrySpawnShipStart());
    EXPECT_EQ(GameManager::SpawnStartData.LighthouseSpawnType, E_LIGHTHOUSE_TYPE::NONE);
    EXPECT_TRUE(GameManager::IsPlayerAlive());
}

} // namespace
} // namespace skerrow
