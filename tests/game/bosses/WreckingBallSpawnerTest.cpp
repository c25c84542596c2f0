/*
 * Follows a wrecking ball through its life with the spawner that made it: how it is attached and
 * scaled, and when it sleeps, wakes and disappears. The fixture spawns an enemy hull carrying the
 * spawner and runs frames until the weapon exists; each case then changes the hull and looks at
 * the ball.
 */
#include "game/bosses/WreckingBallSpawner.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "game/weapons/melee/BallDamage.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// A sleeping hulk a little north of the ship, with the broadside's flail tied to its hull.
class WreckingBalls : public UnitsTest {
protected:
    static WreckingBallSpawner& Spawner() {
        // Hand is the path ".", the hull itself, so the chain is expected to end on the hull's own
        // body.
        SceneObject& hull = Spawn("{base: Units/Base/Ship, layer: Enemy, components: {BrinkoEnemy: {}, "
                                  "WreckingBallSpawner: {Hand: ., WeaponToSpawn: Units/Bosses/BroadsideFlail}}}");
        hull.SetPosition({0, 0, 6});
        RunFrames(2);
        return hull.Require<WreckingBallSpawner>();
    }
};

TEST_F(WreckingBalls, HangFromTheHandWithTheBossScalingOfThePlayersLevel) {
    // The level is set before the hull is spawned, because the damage is read from the weapon as
    // the spawner made it.
    Profile().PlayerLevel = 12;
    WreckingBallSpawner& spawner = Spawner();
    ASSERT_TRUE(spawner.SpawnedWeapon);
    const SceneObject& ball = *spawner.SpawnedWeapon;
    EXPECT_EQ(ball.Layer(), spawner.Self().Layer());
    const Joint* chain = ball.Child(0).Get<Joint>();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->ConnectedBody.Get(), spawner.Hand.Get());
    const BallDamage* damage = ball.GetInChildren<BallDamage>(Inactive::Include);
    ASSERT_NE(damage, nullptr);
    // 50 and 75 times 1.5, the half of 112.5 going to the even side.
    EXPECT_EQ(damage->DamageRange.RangeStart, 75);
    EXPECT_EQ(damage->DamageRange.RangeEnd, 112);
}

TEST_F(WreckingBalls, SleepWakeAndGoWithTheirSpawner) {
    WreckingBallSpawner& spawner = Spawner();
    // The Ref turns false once its object is destroyed, so it can still be tested after the ball
    // has gone.
    const Ref<SceneObject> ball = spawner.SpawnedWeapon;
    ASSERT_TRUE(ball);
    spawner.Self().SetActive(false);
    EXPECT_FALSE(ball->IsActive()) << "it sleeps with its owner's island";
    spawner.Self().SetActive(true);
    EXPECT_TRUE(ball->IsActive());
    Destroy(spawner.Self());
    // Destruction is checked only after a frame has run.
    RunFrames();
    EXPECT_FALSE(ball) << "it goes with its spawner";
}

TEST_F(WreckingBalls, SinkWithTheirOwner) {
    WreckingBallSpawner& spawner = Spawner();
    const Ref<SceneObject> ball = spawner.SpawnedWeapon;
    // Unlike the case above, the spawner is not destroyed directly; sinking its owner has to be
    // enough to remove the ball.
    Sink(spawner.Self().Require<BrinkoEnemy>());
    RunFrames();
    EXPECT_FALSE(ball) << "the ball goes at once";
}

} // namespace
} // namespace skerrow
