/*
 * Exercises hazards that stay in the water or sweep across it, such as a radar sweep, an aura,
 * traps, a saw, shockwaves, a drifting cloud and a wheel. The targets are hulls with a frozen
 * body, so contacts are registered without the hull being pushed away. Most tests activate a
 * pooled hazard, let time run, and compare the hits with a list. They then wait for the hazard to
 * be back under its pool container, which is how its end is recognised. Layers are set before
 * activation wherever the side matters.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/DamageAura.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "game/weapons/Shockwave.h"
#include "game/weapons/SmoothMoveToTarget.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/WheelOfDeath.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum E_STATUS_EFFECT;

class HazardBodies : public WeaponsTest {
protected:
    /// A hull that other things run into: it has a body, held where it is.
    static TargetDummy& Moored(Vec3 position, int layer = LAYER_ENEMY) {
        // Physics cannot move or turn the hull on any axis, so its distances hold through a test.
        // It can still be moved by SetPosition, and hazards can turn it directly.
        SceneObject& hull = Spawn("components: {TargetDummy: {}, Body: {Frozen: [X, Y, Z, Pitch, Yaw, Roll]}}");
        hull.SetLayer(layer);
        hull.SetPosition(position);
        return hull.Require<TargetDummy>();
    }
};

bool IsPooled(const Component& body) {
    // True means the object has a PoolObject and hangs under that pool's container again. An
    // object without a PoolObject gives false, and the null check has to come before the container
    // is read.
    const PoolObject* pooled = body.Self().Get<PoolObject>();
    return pooled && body.Self().Parent() == pooled->ContainerTransform.Get();
}

TEST_F(HazardBodies, TheSweepCollectsEachLivingEnemyOnceAndEmptiesItsListAQuarterSecondAfterItEnds) {
    TargetDummy& twoHulled = Moored(Butts + Axis::Forward * 2.f);
    // A second collider as a child: the unit can be touched twice but must be listed once.
    Spawn("{components: {SphereCollider: {Radius: 0.3}}}", &twoHulled.Self());
    // A dead enemy and a living hull of the sweep's own side stand as near as the valid target, so
    // a missing filter would add an entry.
    Moored(Butts + Axis::Right * 2.f).HealthLeft = 0;
    Moored(Butts - Axis::Right * 2.f, LAYER_PLAYER);
    RegisterEntityOnTouch& sweep = *Pool().GetWeapon<RegisterEntityOnTouch>(E_POOL_WEAPON::RADAR_GATHER_TARGETS);
    sweep.Self().SetLayerOfTree(LAYER_PLAYER);
    sweep.Self().SetPosition(Butts);
    sweep.Self().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !sweep.Self().IsActive(); }, 3));
    // The list must outlast the sweep's deactivation, so that it can still be read here; 0.3
    // seconds later it has been emptied.
    EXPECT_THAT(sweep.Entities, ElementsAre(&twoHulled));
    RunSeconds(0.3f);
    EXPECT_THAT(sweep.Entities, IsEmpty());
}

// A pass walks the list as it stood when the pass began: units come and go while it waits a frame between them.
TEST_F(HazardBodies, AnAuraHitsInTurnOneAFrameSkipsWhatHasLeftAndDropsWhatSank) {
    SceneObject& aura = Spawn("components: {DamageAura: {Damage: 4, DamageInterval: 1}, "
                              "SphereCollider: {Radius: 1, IsTrigger: true}, Body: {IsKinematic: true}}");
    aura.SetPosition(Butts);
    TargetDummy &first = Moored(Butts), &second = Moored(Butts + Axis::Right * 0.2f),
                &sinking = Moored(Butts - Axis::Right * 0.2f);
    // The first pass begins with a single unit on its list. The other two lie within the radius as
    // well but have to wait for the next pass, a second later.
    RunFrames(2);
    EXPECT_THAT(first.Hits, ElementsAre(4));
    EXPECT_THAT(second.Hits, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(first.Hits, ElementsAre(4, 4));
    EXPECT_THAT(second.Hits, ElementsAre(4));
    EXPECT_THAT(sinking.Hits, IsEmpty());
    // The pass hits one unit a frame: first and second have been struck by now, and the third gets
    // its turn on this frame.
    RunFrames(1);
    EXPECT_THAT(sinking.Hits, ElementsAre(4));

    // Two ways of leaving the list: one unit is destroyed while listed, the other is carried 5
    // units away, out of the radius of 1. Neither may be hit again or stay in Targets.
    Destroy(sinking.Self());
    second.Self().SetPosition(Butts + Axis::Right * 5.f);
    RunSeconds(1.1f);
    EXPECT_THAT(first.Hits, ElementsAre(4, 4, 4));
    EXPECT_THAT(second.Hits, ElementsAre(4));
    EXPECT_THAT(aura.Require<DamageAura>().Targets, ElementsAre(&first));
}

TEST_F(HazardBodies, ATrapCaughtShipThatTheSnapSinksClosesTheTrapOnce) {
    TargetDummy& ship = Moored(FiringPoint + Axis::Forward * 0.5f);
    // The snap deals 50, far more than the 10 left, so the ship dies at the moment it is caught.
    ship.HealthLeft = 10;
    SteelTrap& trap = *Pool().GetWeapon<SteelTrap>(E_POOL_WEAPON::STEEL_TRAP_JAWS);
    trap.Self().SetLayerOfTree(LAYER_PLAYER);
    trap.Damage = 50;
    trap.StatusEffects = {{STOP, 3, 0}};
    trap.Self().SetPosition(FiringPoint);
    trap.Self().SetActive(true);
    trap.ThrowAndEnable(FiringPoint + Axis::Forward * 0.5f, 0.5f, 0.3f, 10);
    ASSERT_TRUE(RunUntil([&] { return !ship.Hits.empty(); }, 2));
    EXPECT_THAT(ship.Hits, ElementsAre(50));
    EXPECT_TRUE(ship.IsDead());
    // Had the hold gone on, it would have moved the wreck onto the jaws and closed them a second time.
    EXPECT_TRUE(RunUntil([&] { return IsPooled(trap); }, 3));
    EXPECT_NE(ship.Self().Position(), Flat(trap.Self().Position()));
    // Longer than the STOP of 3 seconds, so a hold that had carried on would have ended by now and
    // shown a second hit.
    RunSeconds(4);
    EXPECT_THAT(ship.Hits, SizeIs(1));
}

TEST_F(HazardBodies, ATrapHoldsForItsStopAndTurnsAStillShipRound) {
    TargetDummy& ship = Moored(FiringPoint + Axis::Forward * 0.5f);
    SteelTrap& trap = *Pool().GetWeapon<SteelTrap>(E_POOL_WEAPON::STEEL_TRAP_JAWS);
    trap.Self().SetLayerOfTree(LAYER_PLAYER);
    trap.Damage = 20;
    trap.StatusEffects = {{STOP, 2, 0}};
    trap.Self().SetPose(FiringPoint, Quat());
    trap.Self().SetActive(true);
    // The landing point is the ship's own position, so the catch follows without the ship moving.
    trap.ThrowAndEnable(FiringPoint + Axis::Forward * 0.5f, 0.5f, 0, 10);
    ASSERT_TRUE(RunUntil([&] { return !ship.Hits.empty(); }, 2));
    // DeltaAngle compares round the circle, so -180 counts as 180.
    EXPECT_NEAR(DeltaAngle(ship.Self().Euler().y, 180), 0, 1e-3f);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&ship, STOP));
    // Just short of the 2 seconds of STOP: the trap must still be holding and not yet be back in
    // its pool.
    RunSeconds(1.8f);
    EXPECT_FALSE(IsPooled(trap));
    EXPECT_TRUE(RunUntil([&] { return IsPooled(trap); }, 2.5f));
}

TEST_F(HazardBodies, ATrapThatCatchesNothingClosesWhenItsUnpausedLifetimeEnds) {
    SteelTrap& trap = *Pool().GetWeapon<SteelTrap>(E_POOL_WEAPON::STEEL_TRAP_JAWS);
    trap.Self().SetPosition(FiringPoint);
    trap.Self().SetActive(true);
    trap.ThrowAndEnable(FiringPoint, 0.5f, 0.5f, 2);
    // The 3 paused seconds exceed the lifetime of 2. A trap that counted them would already be
    // back.
    GameManager::TogglePause(true);
    RunSeconds(3);
    EXPECT_FALSE(IsPooled(trap));
    GameManager::TogglePause(false);
    EXPECT_TRUE(RunUntil([&] { return IsPooled(trap); }, 4));
}

TEST_F(HazardBodies, ASawStrikesEachShipOnceAndIsBackFiveSecondsAfterItStarted) {
    TargetDummy& ship = Moored(Butts + Axis::Forward * 0.7f);
    Moored(Butts - Axis::Forward * 0.7f, LAYER_PLAYER);
    Projectile_Saw& saw = *Pool().GetWeapon<Projectile_Saw>(E_POOL_WEAPON::SAW);
    saw.Self().SetLayerOfTree(LAYER_PLAYER);
    // Turns the saw backwards from yaw 0. Angles then wrap down from 360, so after a second a
    // value between 90 and 360 is expected.
    saw.Direction = -1;
    saw.SetDamage(9);
    saw.Self().SetPose(Butts, Quat());
    saw.Self().SetActive(true);
    RunSeconds(1);
    EXPECT_LT(saw.Self().LocalEuler().y, 360);
    EXPECT_GT(saw.Self().LocalEuler().y, 90);
    // 4.9 seconds since the start, when the saw must still be out; the 0.2 that follow carry it
    // past 5.
    RunSeconds(3.9f);
    EXPECT_THAT(ship.Hits, ElementsAre(9));
    EXPECT_FALSE(IsPooled(saw));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsPooled(saw));
}

TEST_F(HazardBodies, AShockwaveStrikesEachUnitOnceAndLiftsTheSlowFromTheSurvivors) {
    TargetDummy &survivor = Moored(Butts + Axis::Right * 0.5f), &killed = Moored(Butts - Axis::Right * 0.5f);
    // With 5 health left this unit is meant to die in the ring, and must then be missing from
    // HitEntities.
    killed.HealthLeft = 5;
    Shockwave& wave = *Pool().GetWeapon<Shockwave>(E_POOL_WEAPON::SHOCKWAVE_POISON);
    wave.TargetRadius = 2;
    wave.ScaleTime = 0.5f;
    wave.FreezeTime = 0.5f;
    wave.Self().SetPosition(Butts);
    wave.Self().SetActive(true);
    wave.StartShockwave();
    // Just after the ring has reached its full radius of 2, which takes 0.5 seconds, and before it
    // goes back to the pool.
    RunSeconds(0.6f);
    EXPECT_THAT(survivor.Hits, ElementsAre(wave.Damage));
    EXPECT_THAT(wave.HitEntities, ElementsAre(&survivor));
    EXPECT_TRUE(RunUntil([&] { return IsPooled(wave); }, 2));
    // Checked again at the very end, because the ring covers the survivor for the rest of its
    // life.
    EXPECT_THAT(survivor.Hits, SizeIs(1));
}

// The Annihilator sends her ring from under her own hull, through her fleet.
TEST_F(HazardBodies, AShockwaveSentByTheShipSparesHerAndHerFleet) {
    // The ship sits at the very centre, and fleet and enemy are both half a unit out, so the ring
    // passes over all three. Their layers must make the difference.
    TargetDummy &ship = Moored(Butts, LAYER_PLAYER), &fleet = Moored(Butts + Axis::Right * 0.5f, LAYER_FRIENDLY),
                &enemy = Moored(Butts - Axis::Right * 0.5f);
    Shockwave& wave = *Pool().GetWeapon<Shockwave>(E_POOL_WEAPON::SHOCKWAVE_ICE);
    wave.Self().SetLayerOfTree(LAYER_PLAYER);
    wave.Self().SetPosition(Butts);
    wave.Self().SetActive(true);
    wave.StartShockwave();
    EXPECT_TRUE(RunUntil([&] { return IsPooled(wave); }, 3));
    EXPECT_THAT(enemy.Hits, ElementsAre(wave.Damage));
    EXPECT_THAT(ship.Hits, IsEmpty());
    EXPECT_THAT(fleet.Hits, IsEmpty());
}

TEST_F(HazardBodies, TheCloudDriftsToTheNearestEnemyAndStingsItEveryTick) {
    // Both start far outside the damage radius of 0.3, so a hit on the near one proves that the
    // cloud has travelled to it.
    TargetDummy &near = Moored(Butts + Axis::Right * 2.f), &far = Moored(Butts - Axis::Right * 4.f);
    SmoothMoveToTarget& cloud = *Pool().GetWeapon<SmoothMoveToTarget>(E_POOL_WEAPON::TORNADO);
    cloud.Self().SetLayerOfTree(LAYER_PLAYER);
    cloud.DamageRange = {2, 2};
    cloud.DamageRadius = 0.3f;
    cloud.Lifetime = 3;
    cloud.Self().SetPosition(Flat(Butts));
    cloud.Self().SetActive(true);
    // Half a second short of the cloud's lifetime of 3; the wait at the end then covers its return
    // to the pool.
    RunSeconds(2.5f);
    EXPECT_EQ(cloud.Target, &near);
    EXPECT_GE(near.Hits.size(), 2u);
    EXPECT_THAT(far.Hits, IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return IsPooled(cloud); }, 1));
}

TEST_F(HazardBodies, TheSmashDealsThreeQuartersOfTheTopOfTheRange) {
    struct Case {
        IntRange Range;
        int Smash;
    };
    // Three quarters of the top, rounded, with halves going to the even number: 56.25 gives 56,
    // 7.5 gives 8, 1.5 gives 2 and 4.5 gives 4. The bottom of the range plays no part.
    for (const auto& [range, smash] : {Case{{50, 75}, 56}, Case{{1, 10}, 8}, Case{{1, 2}, 2}, Case{{0, 6}, 4}})
        EXPECT_EQ(WheelOfDeath::SmashDamage(range), smash) << range.RangeEnd;

    TargetDummy& ship = Moored(Butts + Axis::Right);
    WheelOfDeath& wheel = *Pool().GetWeapon<WheelOfDeath>(E_POOL_WEAPON::WHEEL_OF_DEATH);
    wheel.DamageRange = {50, 75};
    // Contact damage is switched off, so the single 56 can come from nothing but the smash.
    wheel.SetCollisionActive(false);
    wheel.Self().SetPose(Butts, Quat());
    wheel.Self().SetActive(true);
    wheel.MoveUpAndSmash(1, 0.2f, 0.1f, 2);
    EXPECT_TRUE(RunUntil([&] { return IsPooled(wheel); }, 3));
    EXPECT_THAT(ship.Hits, ElementsAre(56));
}

// At 30 frames a second the homing step is longer than the distance that counts as home, and the wheel flew to and
// fro over it for ever.
TEST_F(HazardBodies, AWheelComesHomeAtThirtyFramesASecondAndGoesBackToItsPoolWhenItsHomeIsLost) {
    for (const bool homeLost : {false, true}) {
        SCOPED_TRACE(homeLost);
        SceneObject& home = Spawn("{}");
        home.SetPosition(Butts + Axis::Right * 3.f);
        // Home starts inactive, and the wheel's arrival is expected to switch it on again.
        home.SetActive(false);
        WheelOfDeath& wheel = *Pool().GetWeapon<WheelOfDeath>(E_POOL_WEAPON::WHEEL_OF_DEATH);
        wheel.StartTransform = &home;
        wheel.Self().SetPose(Butts, Quat());
        wheel.Self().SetActive(true);
        wheel.MoveUpAndReturnHome(1, 0.2f, 0.1f);
        // Ten frames of a thirtieth put the wheel a third of a second into its move before its
        // home is destroyed. In the other case no frame is run here.
        RunFrames(homeLost ? 10 : 0, 1.f / 30);
        if (homeLost)
            Destroy(home);
        // Gives the wheel at most 180 frames, 6 seconds at this step, so a wheel that never
        // arrives fails the check below instead of hanging the test.
        for (int frame = 0; frame < 30 * 6 && !IsPooled(wheel); ++frame)
            RunFrames(1, 1.f / 30);
        EXPECT_TRUE(IsPooled(wheel));
        // Home may be read just in this case; in the other it has been destroyed.
        if (!homeLost)
            EXPECT_TRUE(home.IsActive());
    }
}

} // namespace
} // namespace skerrow
