/*
 * Wakes the bullet-hell boss and checks how long its turret keeps turning, when its guns get their
 * damage, and what its death stops. Each test gets the boss from Pitch, which spawns it with the
 * health bar off and runs frames so that it has woken on return. Whatever the boss reads as it
 * wakes, such as the player's level, therefore has to be set before that call.
 */
#include "game/bosses/kinds/BrinkoBoss_BulletHell.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/core/managers/GameManager.h"
#include "game/weapons/Projectile_Particle.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class BulletHells : public UnitsTest {
protected:
    static BrinkoBoss_BulletHell& Pitch() {
        SceneObject& boss =
            Spawn("{base: Units/Bosses/BulletHell, components: {BrinkoBoss_BulletHell: {CanShowHealthbar: false}}}");
        boss.SetPosition({0, 0, 12});
        RunFrames();
        return boss.Require<BrinkoBoss_BulletHell>();
    }

    static bool TurretTurns(const BrinkoBoss_BulletHell& boss) { return boss.TurretAnimatorComponent->IsEnabled(); }
};

TEST_F(BulletHells, EachFiringTurnsTheTurretEightSecondsMoreEvenThroughAPause) {
    BrinkoBoss_BulletHell& boss = Pitch();
    EXPECT_FALSE(TurretTurns(boss));
    for (int firing = 0; firing < 3; ++firing) {
        // Each firing adds eight seconds to the time left instead of restarting it, so three of
        // them keep the turret turning until 24 s after the first.
        boss.PlayFireTurret();
        RunSeconds(0.3f);
    }
    EXPECT_TRUE(TurretTurns(boss));
    GameManager::TogglePause(true);
    // The turret's time runs on through the pause: 0.9 s of firing, 10 s paused and 12.5 s of play
    // make 23.4 s, just short of 24, and one more second passes it.
    RunSeconds(10);
    GameManager::TogglePause(false);
    RunSeconds(12.5f);
    EXPECT_TRUE(TurretTurns(boss)) << "three firings 0.3 s apart last 24 s from the first";
    RunSeconds(1);
    EXPECT_FALSE(TurretTurns(boss));
    RunSeconds(3);
    EXPECT_FALSE(TurretTurns(boss));
}

TEST_F(BulletHells, TheTurretsGunsTakeTheScalingOfTheLevelAtWhichTheBossWoke) {
    Profile().PlayerLevel = 12;
    BrinkoBoss_BulletHell& boss = Pitch();
    // Raising the level after the boss has woken must leave the guns at the damage they took at
    // level 12.
    Profile().PlayerLevel = 25;
    ASSERT_EQ(boss.Projectiles.size(), 2u);
    for (const Ref<Projectile_Particle>& gun : boss.Projectiles) {
        EXPECT_EQ(gun->DamageRange, (IntRange{21, 30}));
        EXPECT_EQ(gun->Self().Layer(), boss.Layer());
    }
}

TEST_F(BulletHells, DeathSilencesTheTurretForGood) {
    BrinkoBoss_BulletHell& boss = Pitch();
    boss.ActivateBoss();
    boss.PlayFireTurret();
    RunSeconds(1.8f);
    // A copy of the reference outlives the boss's own list and tests false once the gun is
    // destroyed, which the last check relies on.
    const Ref<Projectile_Particle> far = boss.Projectiles.back();
    ASSERT_TRUE(far->Self().IsActiveInScene()) << "the turret's own guns join in as it turns";
    Sink(boss);
    RunFrames(2);
    EXPECT_FALSE(TurretTurns(boss));
    EXPECT_TRUE(!far || !far->ParticleSystemComp()->IsEmitting()) << "its guns go with it, or at least fall silent";
}

} // namespace
} // namespace skerrow
