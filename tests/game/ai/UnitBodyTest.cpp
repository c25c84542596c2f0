/*
 * Puts single units and their gun mounts through hits, deaths, pushes, healing and aiming. The
 * tests act on the unit directly, let simulated seconds pass where a timer is involved, and then
 * compare its plain fields. Kills rises only through a listener on the global kill event, so a
 * test that clears that event has to count anew.
 */
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/ai/parts/PartTurning.h"
#include "game/ai/parts/Recovery.h"
#include "game/ship/BoatMotor.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

using UnitBody = UnitsTest;

constexpr Vec3 Near{0, 0, 3};

TEST_F(UnitBody, AHitMeetsTheShieldAndThenTheArmour) {
    // Shield 3, armour 0.5, damage 10: the shield takes 3, 7 is reported, and armour then halves
    // it to 3.5, which costs 4 health. Listeners therefore hear the figure before armour, as the
    // row with armour 1 shows: 40 reported, none lost.
    const struct {
        int Shield;
        float Armor;
        int Damage, ShieldLeft, Reported, Lost;
    } cases[] = {{50, 0, 80, 0, 30, 30},      {50, 0, 50, 0, 0, 0},   {50, 0, 30, 20, 0, 0}, {1, 0, 5000, 0, 999, 999},
                 {0, 0, 5000, 0, 5000, 5000}, {3, 0.5f, 10, 0, 7, 4}, {0, 1, 40, 0, 40, 0},  {0, 0, 0, 0, -1, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} against shield {} and armour {}", each.Damage, each.Shield, each.Armor));
        BrinkoEnemy& unit = Hulk(
            Near, fmt::format("InitialHealth: 9000, InitialShield: {}, InitialArmor: {}", each.Shield, each.Armor));
        // No hit reports -1, so the zero-damage row proves that OnHit stayed silent, while a fully
        // absorbed hit reports 0.
        int reported = -1;
        unit.OnHit().Add(Owner(), [&](int damage) { reported = damage; });
        unit.Hit(each.Damage);
        EXPECT_EQ(unit.Shield(), each.ShieldLeft);
        EXPECT_EQ(reported, each.Reported);
        EXPECT_EQ(9000 - unit.Health(), each.Lost);
    }
}

TEST_F(UnitBody, AKillIsReportedOnceEvenWhenAListenerKillsAgain) {
    BrinkoEnemy& unit = Awake(Hulk(Near));
    // Kills again from inside the report of the first kill, so the unit must already count as dead
    // when the event is raised.
    GameManager::OnEnemyKilled.Add(Owner(), [&] { unit.Kill(); });
    Sink(unit);
    unit.Kill();
    EXPECT_EQ(Kills, 1);

    auto& loot = SpawnAt<BrinkoLootEntity>("Units/Loot/GoldBoat", Near);
    // Clearing drops the fixture's own counter along with the listener that kills the ship, so the
    // counter is added again.
    GameManager::OnEnemyKilled.Clear();
    GameManager::OnEnemyKilled.Add(Owner(), [&] { ++Kills; });
    loot.Kill();
    loot.Kill();
    EXPECT_EQ(Kills, 2);
}

TEST_F(UnitBody, AWreckCanNeitherWakeNorHeal) {
    BrinkoEnemy& unit = Hulk(Near);
    // The healing is attached before the unit sinks, so it is already at work on the wreck.
    StartHealOverTime(&unit.Self(), 0);
    Sink(unit);
    unit.Activate();
    unit.Aggro();
    RunSeconds(1.5f);
    EXPECT_FALSE(unit.IsAggro());
    EXPECT_FALSE(IsRegistered(unit));
    EXPECT_EQ(unit.Health(), 0);
}

TEST_F(UnitBody, AUnitWithNothingToSeeIsNotLeftUnhurtable) {
    BrinkoEnemy& unit = Spawn("{components: {Body: {}, BrinkoEnemy: {InitialHealth: 50}}}").Require<BrinkoEnemy>();
    // The hit can only bring 50 down to 40 if GodMode no longer holds after ToggleShadows on a
    // unit without a model.
    unit.GodMode = true;
    unit.ToggleShadows();
    unit.Hit(10, false);
    EXPECT_EQ(unit.Health(), 40);
}

TEST_F(UnitBody, ATowerLeavesItsRuinBehind) {
    const Ref tower = &SpawnAt<BrinkoEnemy>("Units/Human/Tower_Small", Near);
    const Ref ruin = tower->Self().FindChild("Model/Rig/Ruin");
    tower->Kill();
    ASSERT_TRUE(RunUntil([&] { return !tower; }));
    EXPECT_TRUE(ruin && ruin->IsActiveInScene());
}

TEST_F(UnitBody, ASecondPushRestartsTheRecovery) {
    BrinkoEnemy& unit = Awake(Hulk(Near));
    const FrozenAxes frozen = unit.RigidbodyComponent()->Frozen;
    unit.AddImpulse({1, 0, 0}, Near);
    RunSeconds(0.5f);
    unit.AddImpulse({1, 0, 0}, Near);
    // This is 1.9 seconds after the first push but 1.4 after the second; recovery must end between
    // 1.4 and 1.6 seconds after the latest one.
    RunSeconds(1.4f);
    EXPECT_FALSE(unit.MotorComponent->ShouldProcessMove);
    EXPECT_GT(unit.Self().Position().x, 0.5f);
    RunSeconds(0.2f);
    EXPECT_TRUE(unit.MotorComponent->ShouldProcessMove);
    EXPECT_EQ(unit.RigidbodyComponent()->Frozen, frozen);
}

TEST_F(UnitBody, DelayedHealingCountsUnpausedTimeAndEndsWhenTheUnitFights) {
    BrinkoEnemy& unit = Hulk(Near, "InitialHealth: 1000");
    unit.Hit(600);
    StartHealOverTime(&unit.Self(), 2);
    RunSeconds(1);
    GameManager::TogglePause(true);
    RunSeconds(3);
    GameManager::TogglePause(false);
    // Only 1.8 unpaused seconds have passed, short of the delay of 2, though 4.8 have in all.
    RunSeconds(0.8f);
    EXPECT_EQ(unit.Health(), 400);
    RunSeconds(1.5f);
    EXPECT_EQ(unit.Health(), 500);

    unit.Activate();
    RunSeconds(2);
    EXPECT_EQ(unit.Health(), 500);
    EXPECT_FALSE(unit.Self().Get<HealOverTime>());
}

TEST_F(UnitBody, AMountFollowsATargetInItsViewAndOtherwiseSwingsBack) {
    BrinkoEnemy& unit = Hulk(Near);
    SceneObject& gun = SceneObject::Create("Gun", &unit.Self());
    auto& mounts = unit.Self().Add<RotateTowardsTarget>();
    mounts.Rotations = {{gun, E_DIRECTION::FORWARD, 10, 90, Quat()}};
    // A view of 90 reaches 45 to either side: 40 is followed, 50 is not, and the gun swings back
    // from 40 to 0.
    for (const auto [bearing, settled] : {std::pair(40.f, 40.f), {50.f, 0.f}}) {
        BrinkoEnemy& target = Hulk(Near + AngleAxis(bearing, Axis::Up) * Axis::Forward * 4.f);
        for (int frame = 0; frame < 60; ++frame)
            mounts.ProcessAttack(0, &target);
        EXPECT_NEAR(DeltaAngle(0, gun.Euler().y), settled, 0.5f);
    }
}

TEST_F(UnitBody, ATurretStopsAtItsLimits) {
    SceneObject& root = SceneObject::Create("Turret");
    root.SetPosition({0, 3, 3});
    auto& turret = root.Add<TurretRotation>();
    turret.TurretBase = SceneObject::Create("Base", &root);
    turret.TurretBarrels = SceneObject::Create("Barrels", turret.TurretBase);
    // The target lies 4 abeam and 3 lower, roughly 37 degrees down, yet the barrels must stop at
    // 5.
    BrinkoEnemy& abeamAndBelow = Hulk({4, 0, 3});
    for (int frame = 0; frame < 300; ++frame)
        turret.ProcessAttack(0, &abeamAndBelow);
    EXPECT_NEAR(turret.TurretBase->LocalEuler().y, 120, 0.5f);
    EXPECT_NEAR(turret.TurretBarrels->LocalEuler().x, 5, 0.5f);
}

} // namespace

} // namespace skerrow
