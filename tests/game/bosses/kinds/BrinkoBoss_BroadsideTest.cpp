/*
 * Checks when the man-of-war's side guns fire: by where the player lies, while the game is paused,
 * and across a reset and a new waking. Each case spawns the boss, places the player relative to
 * it, and counts active projectiles hanging under the named ports. Activation starts the volleys,
 * so the tests choose whether the player is moved before or after it.
 */
#include "game/bosses/kinds/BrinkoBoss_Broadside.h"

#include "game/core/managers/GameManager.h"
#include "game/weapons/Projectile_Particle.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// The man-of-war ten north of the ship, heading north, with one port named for each side in its own case and one
/// named for neither.
class Broadsides : public UnitsTest {
protected:
    static constexpr Vec3 Site{0, 0, 10};

    BrinkoBoss_Broadside& Pitch() {
        // The port names mix their case on purpose: RIGHT_Gun and portLeft must both be matched to
        // their sides, while Bow matches neither.
        SceneObject& boss = Spawn(
            "{base: Units/Bosses/Broadside, components: {BrinkoBoss_Broadside: {CanShowHealthbar: false, "
            "WeaponTransforms: [./Ports/RIGHT_Gun, ./Ports/Bow, ./Ports/portLeft]}}, children: {Ports: {children: {"
            "RIGHT_Gun: {position: [3, 0, 0]}, Bow: {position: [0, 0, 3]}, portLeft: {position: [-3, 0, 0]}}}}}");
        boss.SetPosition(Site);
        RunFrames();
        return boss.Require<BrinkoBoss_Broadside>();
    }

    /// The rains falling about a port.
    static int Volleys(const BrinkoBoss_Broadside& boss, std::string_view port) {
        int count = 0;
        for (const SceneObject* child : boss.Self().FindChild(fmt::format("Ports/{}", port))->Children())
            count += child->IsActiveInScene() && child->Get<Projectile_Particle>();
        return count;
    }

    static void PlayerAt(Vec3 offset) {
        // Offsets are taken from the boss, which heads north: positive x is starboard and positive
        // z is ahead.
        Player().Self().SetPosition(Site + offset);
        RunFrames(2);
    }
};

TEST_F(Broadsides, FireOnlyFromTheSideThatThePlayerLiesAbeamOf) {
    struct Row {
        Vec3 Offset;
        int Starboard, Port;
    };
    // The two limit rows share a distance of 2 along the hull but differ sideways, 3 and 4, and
    // both still draw fire; 2.5 along the hull at the same 3 sideways does not.
    const Row table[] = {
        {{0, 0, 3}, 0, 0},    // dead ahead
        {{0, 0, -3}, 0, 0},   // dead astern
        {{3, 0, 2}, 1, 0},    // abeam, at the limit forward
        {{3, 0, 2.5f}, 0, 0}, // too far forward
        {{-4, 0, -2}, 0, 1},  // abeam to port, at the limit aft
    };
    for (const Row& row : table) {
        BrinkoBoss_Broadside& boss = Pitch();
        PlayerAt(row.Offset);
        boss.ActivateBoss();
        RunFrames();
        EXPECT_EQ(Volleys(boss, "RIGHT_Gun"), row.Starboard) << row.Offset.x << ", " << row.Offset.z;
        EXPECT_EQ(Volleys(boss, "portLeft"), row.Port) << row.Offset.x << ", " << row.Offset.z;
        EXPECT_EQ(Volleys(boss, "Bow"), 0) << "a port named for neither side never fires";
        // Each row gets a new boss, so volleys from one row cannot be counted in the next.
        Destroy(boss.Self());
        RunFrames();
    }
}

TEST_F(Broadsides, HoldTheirFireWhileTheGameIsPaused) {
    BrinkoBoss_Broadside& boss = Pitch();
    boss.ActivateBoss();
    GameManager::TogglePause(true);
    // The player moves abeam only once the pause is on, so a volley counted before it lifts could
    // only have been fired during the pause.
    PlayerAt({3, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(Volleys(boss, "RIGHT_Gun"), 0);
    GameManager::TogglePause(false);
    RunFrames(2);
    EXPECT_EQ(Volleys(boss, "RIGHT_Gun"), 1);
}

TEST_F(Broadsides, AResetBossSailsHomeUnhurtableAndSilentUntilItWakesAgain) {
    BrinkoBoss_Broadside& boss = Pitch();
    boss.ActivateBoss();
    boss.DeactivateBoss();
    EXPECT_FALSE(boss.IsTargetable());
    // A reset boss is untargetable but still aggroed and registered, with its movement overridden
    // to take it to its starting position.
    EXPECT_TRUE(boss.IsAggro());
    EXPECT_TRUE(IsRegistered(boss));
    EXPECT_TRUE(boss.BehaviorInfo->OverrideMove);
    EXPECT_EQ(boss.BehaviorInfo->StartPos, boss.StartPos);
    PlayerAt({3, 0, 0});
    EXPECT_EQ(Volleys(boss, "RIGHT_Gun"), 0);

    boss.ActivateBoss();
    // The player still lies abeam from the check above, so waking the boss is enough to bring a
    // volley.
    RunFrames();
    EXPECT_TRUE(boss.IsTargetable());
    EXPECT_FALSE(boss.BehaviorInfo->OverrideMove);
    EXPECT_EQ(Volleys(boss, "RIGHT_Gun"), 1) << "one volley routine, not two";
}

} // namespace
} // namespace skerrow
