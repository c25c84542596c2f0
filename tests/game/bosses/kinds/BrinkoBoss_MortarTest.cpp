/*
 * Checks the mortar boss's volleys against its grid of points and the pool its shells come from,
 * and separately the spawner that sends out crews. Pitch makes a boss without a spawner, and Dock
 * makes a spawner without a boss, so neither disturbs the other's counts. Shells are followed
 * through ShellsInFlight and crews through the manager's list of battle AIs.
 */
#include "game/bosses/kinds/BrinkoBoss_Mortar.h"

#include "game/core/pools/BrinkoObjectManager.h"
#include "game/weapons/ProjectileSmart.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// The mortar north of the ship, firing its first volley at once, of shells that fly long enough to be all aloft.
class Mortars : public UnitsTest {
protected:
    // The boss's own MinionSpawner is removed so that no crews come out during a volley. Extra
    // fields follow the shells' flight time and need a leading comma.
    static BrinkoBoss_Mortar& Pitch(std::string_view fields = "") {
        SceneObject& boss =
            Spawn(fmt::format("{{base: Units/Bosses/Mortar, components: {{BrinkoBoss_Mortar: "
                              "{{CanShowHealthbar: false, MortarTimer: [0, 0], WaitTime: 0, ProjTime: 3{}}}, "
                              "MinionSpawner: remove}}}}",
                              fields));
        boss.SetPosition({0, 0, 12});
        RunFrames();
        return boss.Require<BrinkoBoss_Mortar>();
    }

    /// A spawner's dock north of the ship, with one stream of the dwarves' smallest ships.
    static MinionSpawner& Dock(std::string_view stream) {
        SceneObject& dock = Spawn(fmt::format("{{components: {{MinionSpawner: {{SpawnTransform: ., SpawnData: "
                                              "[{{EntityToSpawn: Units/Dwarf/Ship_Small, {}}}]}}}}}}",
                                              stream));
        dock.SetPosition({0, 0, 12});
        return dock.Require<MinionSpawner>();
    }

    static int Crews() { return static_cast<int>(std::ssize(Manager().GetBattleAIs())); }
};

TEST_F(Mortars, FireOneShellForEachPointOfTheGridsRows) {
    const std::pair<std::string_view, int> table[] = {
        {"", 13}, // the boss's own rows of 4, 4 and 5
        {", GridHolderPrefab: {children: {A: {children: {x: {}, y: {}}}, B: {children: {x: {}, y: {}, z: {}}}}}", 5},
    };
    for (const auto& [grid, points] : table) {
        BrinkoBoss_Mortar& boss = Pitch(grid);
        EXPECT_EQ(boss.NumMortars, points) << grid;
        boss.ActivateBoss();
        // The circles are laid out by the time the activation returns, before any shell is up.
        EXPECT_EQ(std::ssize(boss.TargetCircles), points);
        EXPECT_TRUE(RunUntil([&] { return boss.ShellsInFlight() == points; }, 4)) << grid;
        // The old boss must be gone before the next row spawns its own in the same place.
        Destroy(boss.Self());
        RunFrames();
    }
}

TEST_F(Mortars, LeaveTheFightReturningOnlyTheShellsTheyStillHold) {
    BrinkoBoss_Mortar& boss = Pitch();
    boss.ActivateBoss();
    ASSERT_TRUE(RunUntil([&] { return boss.ShellsInFlight() == boss.NumMortars; }, 4));
    ASSERT_TRUE(RunUntil([&] { return boss.ShellsInFlight() == 0; }, 8)) << "the shells never landed";

    // A landed shell is the pool's again, and the next user's.
    const auto theirs = BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(boss.WeaponToFire);
    // This shell comes from the pool the boss fires from, so it may well be one the boss has just
    // used. If the boss still kept a reference to it, leaving the fight would switch it off in its
    // new owner's hands.
    ASSERT_TRUE(theirs);
    theirs->Self().SetActive(true);
    boss.UnAggro();
    EXPECT_TRUE(theirs->Self().IsActive()) << "the boss took back another's shell";
    EXPECT_TRUE(boss.TargetCircles.empty());

    boss.ActivateBoss();
    // The count must match exactly: circles left over from the first fight would make it larger.
    EXPECT_EQ(std::ssize(boss.TargetCircles), boss.NumMortars) << "a new fight takes fresh circles";
}

TEST_F(Mortars, SendOutCrewsAfterBothWaitsInUnpausedPlayUntilTheFightEnds) {
    // The first crew is due after 1 + 2 = 3 s of play and the next one 2 s later. The checks fall
    // at 2.8, 3.2 and 5.2 s of play, and the paused second is not counted.
    MinionSpawner& spawner = Dock("InitialDelay: 1, TimeBetweenSpawns: 2");
    spawner.StartSpawningMinions();
    RunSeconds(2.8f);
    EXPECT_EQ(Crews(), 0) << "the first comes only after both waits";
    GameManager::TogglePause(true);
    RunSeconds(1);
    EXPECT_EQ(Crews(), 0) << "a pause holds the countdown";
    GameManager::TogglePause(false);
    RunSeconds(0.4f);
    EXPECT_EQ(Crews(), 1);
    RunSeconds(2);
    EXPECT_EQ(Crews(), 2);
    spawner.StopSpawningMinions();
    // Crews would have been due at 7 and 9 s, so four more seconds are enough to show that the
    // stream has stopped.
    RunSeconds(4);
    EXPECT_EQ(Crews(), 2) << "no more come, and those already out stay";
}

TEST_F(Mortars, SendOutACrewAFrameFromAStreamWithoutAGap) {
    Dock("TimeBetweenSpawns: 0").StartSpawningMinions();
    // Whether a crew comes out within the starting call is left open, so the count is taken here
    // and the three frames are measured from it.
    const int asItStarts = Crews();
    EXPECT_LE(asItStarts, 1);
    RunFrames(3);
    EXPECT_EQ(Crews(), asItStarts + 3);
}

} // namespace
} // namespace skerrow
