/*
 * Checks bombs, aiming countdowns and winches, where the order and timing of events matter more
 * than the damage. Bombs are armed or lit and watched for the moment they go off, timers are read
 * before, during and after a count, and winches are tied and released to see what the bodies get
 * back. Objects that destroy themselves are watched through a Ref, which turns false when they go.
 */
#include "engine/physics/Body.h"
#include "engine/render/Ribbons.h"
#include "engine/ui/Label.h"
#include "game/ship/BoatMotor.h"
#include "game/weapons/CrosshairTimer.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/TbombProjectile.h"
#include "game/weapons/WinchController.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bombs laid through Lay add what they struck to one shared list, in order, so a test can see who
// set a bomb off as well as who was hurt.
class Bombs : public WeaponsTest {
protected:
    Bomb& Lay(Vec3 at = Butts) {
        // Spawned inactive, placed, and then activated, so that the bomb wakes where it is meant
        // to lie and not at its spawn point. The body cannot rise, sink, pitch or roll.
        SceneObject& object = Spawn("{active: false, layer: Player, components: {PoolObject: {}, Bomb: {Damage: 40, "
                                    "ExplosionDelay: 2}, Body: {Frozen: [Y, Pitch, Roll]}}}");
        object.SetPosition(at);
        object.SetActive(true);
        Bomb& bomb = object.Require<Bomb>();
        bomb.OnBombHit.Add(Owner(), [this](Bomb&, Vec3, IDamageable* struck) { Struck.push_back(struck); });
        return bomb;
    }

    std::vector<IDamageable*> Struck;
};

TEST_F(Bombs, ABombArmedTwiceGoesOffOnceAfterTheSecondArmingWithOneContactCollider) {
    const Ref<Bomb> bomb = &Lay({-4, 0, -4});
    // With a delay of 2, the first arming would end at 2 seconds and the second, made at 1 second,
    // ends at 3. The bomb must still be there at 2.9 and be gone by 3.1.
    bomb->ArmBomb(1);
    RunSeconds(1);
    bomb->ArmBomb(1);
    RunSeconds(1.5f);
    // Arming twice must leave a single contact collider, and a solid one.
    EXPECT_EQ(bomb->Self().GetAll<SphereCollider>().size(), 1u);
    EXPECT_FALSE(bomb->Self().Get<SphereCollider>()->IsTrigger);
    RunSeconds(0.4f);
    EXPECT_TRUE(bomb);
    RunSeconds(0.2f);
    EXPECT_FALSE(bomb);
}

TEST_F(Bombs, OnlyASolidHullOfTheOtherSideSetsALitBombOff) {
    Bomb& bomb = Lay();
    bomb.ProximityIgnite(0.8f, 40, ENEMY_LAYER_MASK, false);
    // A trigger and an ally lie right on the lit bomb for a second. Neither may set it off, so the
    // later blast can be put down to the enemy.
    Spawn("{layer: Collectable, components: {SphereCollider: {Radius: 0.5, IsTrigger: true}}}").SetPosition(Butts);
    TargetDummy& ally = Hull(Butts, LAYER_PLAYER);
    RunSeconds(1);
    EXPECT_THAT(Struck, IsEmpty());
    // At 0.3 units the enemy is well inside the ignition radius of 0.8.
    TargetDummy& enemy = Hull(Butts + Vec3(0.3f, 0, 0));
    RunSeconds(0.2f);
    EXPECT_THAT(enemy.Hits, ElementsAre(40));
    EXPECT_THAT(ally.Hits, IsEmpty());
    EXPECT_THAT(Struck, ElementsAre(&enemy));
}

TEST_F(Bombs, ATBombInTheSeaGivesItsReportOnlyAndItsFlameSparesTheHullItStruck) {
    auto& water = *Pool().GetWeapon<TbombProjectile>(E_POOL_WEAPON::TBOMB);
    water.Self().SetActive(true);
    // Nothing stands at the target point, so the bomb comes down in the water and neither its
    // particles nor its flame may show.
    water.FireAtTargetSinWave(false, FiringPoint, {3, 0, 2}, 0.5f, 0.5f, 1);
    RunSeconds(0.7f);
    EXPECT_FALSE(water.ParticleParent->IsActiveInScene());
    EXPECT_FALSE(water.fireProjectile->Self().IsActiveInScene());

    TargetDummy& struck = Hull({3, 0.1f, 2});
    // With the spheres off, the bomb and its flame can meet only the hulls' remaining colliders.
    struck.Self().Get<SphereCollider>()->SetEnabled(false);
    TargetDummy& neighbour = Hull({3.3f, 0.1f, 2.2f});
    neighbour.Self().Get<SphereCollider>()->SetEnabled(false);
    auto& bomb = *Pool().GetWeapon<TbombProjectile>(E_POOL_WEAPON::TBOMB);
    bomb.SetDamage(30);
    bomb.Self().SetActive(true);
    bomb.FollowTargetSinWave(FiringPoint, &struck, 0.5f, 0.5f, 1);
    ASSERT_TRUE(RunUntil([&] { return !struck.Hits.empty(); }, 2));
    EXPECT_TRUE(bomb.ParticleParent->IsActiveInScene());
    RunSeconds(0.5f);
    EXPECT_EQ(struck.Hits.front(), 30);
    // The flame deals 15, half of the bomb's 30. The neighbour takes it, while the struck hull has
    // had its 30 and must not record a 15 as well.
    EXPECT_THAT(neighbour.Hits, testing::Contains(15));
    EXPECT_EQ(std::ranges::count(struck.Hits, 15), 0);
    EXPECT_FALSE(bomb.fireProjectile->Self().IsActiveInScene());
}

using AimTimers = WeaponsTest;

TEST_F(AimTimers, ACountOfZeroShowsZeroAndFiresASecondLater) {
    SceneObject& object = Spawn("components: {CrosshairTimer: {}, Label: {}}");
    auto& timer = object.Require<CrosshairTimer>();
    timer.TextMeshComp = object.Get<Label>();
    int fired = 0;
    timer.OnItemFire.Add(Owner(), [&](CrosshairTimer&) { ++fired; });
    timer.StartRoutine(timer.StartCountdown(0));
    // Read before any time has run, so the routine must write the text in its first step, ahead of
    // its first wait.
    EXPECT_EQ(timer.TextMeshComp->Text, "0");
    // The firing is pinned between 0.9 and 1.1 seconds: a count of zero still waits its one
    // second.
    RunSeconds(0.9f);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(fired, 1);
}

TEST_F(AimTimers, ADragMarkerHoldsItsCountWhilePaused) {
    SceneObject& object = Spawn("components: {DragCrosshairTimer: {}, Label: {}}");
    auto& timer = object.Require<DragCrosshairTimer>();
    timer.TextMeshComp = object.Get<Label>();
    int fired = 0;
    timer.OnItemFire.Add(Owner(), [&](DragCrosshairTimer&) { ++fired; });
    timer.StartCountdown(3);
    RunSeconds(1.5f);
    EXPECT_EQ(timer.TextMeshComp->Text, "2");
    GameManager::TogglePause(true);
    RunSeconds(3);
    // Countdown runs one ahead of the label: with 2 on show the field already holds 1. Three
    // paused seconds may change neither.
    EXPECT_EQ(timer.Countdown, 1);
    EXPECT_EQ(timer.TextMeshComp->Text, "2");
    GameManager::TogglePause(false);
    // This makes 4.5 unpaused seconds in all, enough for the count of 3 to reach 0 and for the
    // marker to fire.
    RunSeconds(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.TextMeshComp->Text, "0");
}

using Winches = WeaponsTest;

TEST_F(Winches, ATiedBoatGetsItsMassBackButNoDragAndSteersAgain) {
    SceneObject& source = Spawn("components: {Body: {Mass: 4, Drag: 0.2}}");
    SceneObject& boat = Spawn("{components: {Body: {Mass: 2, Drag: 0.5}, BoatMotor: {}}, children: {Hull: {}}}");
    boat.SetPosition({2, 0, 0});
    auto& winch = *Pool().GetWeapon<WinchController_Advanced>(E_POOL_WEAPON::WINCH_CONTROLLER_WITH_ROPE);
    winch.Self().SetActive(true);
    winch.Winch(&source.Require<Body>(), &boat.Require<Body>(), false, 50, 50, 1e9f);
    // While tied, the boat's own mass of 2 is replaced by 5 and its motor takes no moves.
    EXPECT_EQ(boat.Require<Body>().Mass, 5);
    EXPECT_FALSE(boat.Require<BoatMotor>().ShouldProcessMove);
    RunSeconds(1);
    EXPECT_LT(boat.Position().x, 2);
    EXPECT_FALSE(winch.LineRendComp->IsEnabled());
    // The rope's points are kept up to date even though the line is not being drawn.
    EXPECT_EQ(winch.LineRendComp->Points[1].y, 0.15f);

    winch.Release();
    RunFrames(1);
    EXPECT_EQ(boat.Require<Body>().Mass, 2);
    // Release restores the mass of 2 but not the drag of 0.5 the boat was spawned with; drag ends
    // at 0.
    EXPECT_EQ(boat.Require<Body>().Drag, 0);
    EXPECT_TRUE(boat.Require<BoatMotor>().ShouldProcessMove);
    EXPECT_FALSE(boat.Get<WinchMotor>());
    EXPECT_FALSE(winch.IsLive());
}

TEST_F(Winches, AWinchWithoutABodyTiesNothingAndChangesNothing) {
    SceneObject& source = Spawn("components: {Body: {Mass: 4, Drag: 0.2}}");
    auto& winch = *Pool().GetWeapon<WinchController_Advanced>(E_POOL_WEAPON::WINCH_CONTROLLER_WITH_ROPE);
    winch.Self().SetActive(true);
    // The winch is expected to be gone after the next frame, when its plain reference can no
    // longer be used; the Ref can still be asked.
    const Ref<WinchController_Advanced> kept = &winch;
    winch.Winch(&source.Require<Body>(), nullptr, true, 50, 50, 1e9f);
    RunFrames(1);
    // The source must come out with the mass and drag it had, although it was the valid end of the
    // tie.
    EXPECT_EQ(source.Require<Body>().Mass, 4);
    EXPECT_EQ(source.Require<Body>().Drag, 0.2f);
    EXPECT_FALSE(kept);
}

} // namespace
} // namespace skerrow
