/*
 * Fires attacks from a bare gunboat at the player or at a dummy hull, and checks the harm or
 * healing done and that pooled weapon bodies go home. Two ways in are used: Attack looses the
 * given attack directly, while ProcessAttack first weighs timer, reach, facing and side, and may
 * hold fire. The tests of ProcessAttack therefore set the unit's timer and target by hand before
 * each call. Shots and healing then play out only as the test runs frames or seconds, so the
 * counts of active projectiles depend on how long it waits.
 */
#include "game/ai/BrinkoAIEntity.h"
#include "game/attacks/LaunchProjectile.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Attacks : public WeaponsTest {
protected:
    /// Faces north, and is stepped by the test and not by the AI manager.
    static BrinkoAIEntity& Gunboat(Vec3 position, AttackList attacks = {}) {
        // The keel's capsule is the solid collider to be struck; the sphere of radius 6 is only a
        // trigger.
        SceneObject& boat = Spawn(R"(
layer: Enemy
components:
  Body: {IsKinematic: true}
  BrinkoAIEntity: {InitialHealth: 100, WeaponTransforms: [./Muzzle]}
  SphereCollider: {Radius: 6, IsTrigger: true}
children:
  Model: {children: {Rig: {}}}
  Keel: {position: [0, 0.1, 0], components: {CapsuleCollider: {Radius: 0.2, Height: 0.9}}}
  Effects: {}
  Muzzle: {position: [0, 0.25, 0]}
)");
        boat.SetPosition(position);
        auto& unit = boat.Require<BrinkoAIEntity>();
        unit.AttackBehaviors = attacks;
        unit.BehaviorInfo->CanAttack = true;
        // The attacks are initialised here by hand, before the first frame, so that a test finds
        // the unit's timers filled in when it gets the boat back.
        for (const auto& attack : attacks)
            attack->Initialize(unit);
        RunFrames();
        return unit;
    }

    static AIAttackBehavior_LaunchProjectile& Cannon(std::string_view fields) {
        return BuildAsset<AIAttackBehavior_LaunchProjectile>(fields);
    }
};

TEST_F(Attacks, EveryKindHurtsItsTargetAndReturnsItsWeapon) {
    for (const std::string_view kind :
         {"Cannon", "Arrow", "Broadside", "ChargedShot", "Bomb", "Shotgun", "MachineGun", "Flamethrower", "Hail",
          "AcidSpit", "Grapeshot", "BulletHell", "Tsunami", "TeslaCoil", "Aura", "Artillery"}) {
        SCOPED_TRACE(kind);
        auto& attack = Resources::Require<AIBehavior_Attack>(fmt::format("AI/Attacks/{}", kind));
        // Most kinds fire from 60% of their reach, capped at 2.8: a reach of 4 gives 2.4, while a
        // reach of 5 would give 3 and is cut to 2.8.
        const float distance = kind == "Aura" ? 0.9f : attack.AttackRange.RangeEnd * 0.6f;
        BrinkoAIEntity& unit = Gunboat(Player().Self().Position() - Axis::Forward * std::min(distance, 2.8f));
        Player().GiveHealth(Player().GetMaxHealth());
        // A health delta of 1 is full health, restored just above, so the loop stops at the first
        // harm and gives up after five rounds, or 10 seconds.
        for (int round = 0; round < 5 && Player().GetHealthDelta() == 1; ++round) {
            attack.Attack(0, unit, &Player());
            RunSeconds(2);
        }
        EXPECT_LT(Player().GetHealthDelta(), 1);
        EXPECT_TRUE(RunUntil([] { return Active<Projectile>().empty() && Active<Projectile_Particle>().empty(); }));
        Destroy(unit.Self());
        // Harm that came after the next kind has topped up the player's health would be counted as
        // that kind's own, so these two get 9 seconds to die down first.
        RunSeconds(kind == "AcidSpit" || kind == "Flamethrower" ? 9 : 0.1f);
    }
}

TEST_F(Attacks, AGunThatAUnitDiesHoldingGoesBackInWorkingOrderForItsNextUser) {
    auto& gatling = Resources::Require<AIBehavior_Attack>("AI/Attacks/Gatling");
    BrinkoAIEntity& doomed = Gunboat(Player().Self().Position() - Axis::Forward * 2.f);
    gatling.Attack(0, doomed, &Player());
    RunFrames(5);
    // The reference is taken while the gun is still active, because once it is back in its pool a
    // search for active weapons no longer finds it.
    const std::vector<Ref<Projectile_Particle>> held = Active<Projectile_Particle>();
    ASSERT_EQ(held.size(), 1u);
    doomed.Kill();
    RunFrames();
    TakeErrors(); // The bare gunboat has no clip to sink by.
    ASSERT_TRUE(held[0]);
    EXPECT_FALSE(held[0]->Self().IsActive()) << "back in its pool";
    // The body is inactive by now, so the search has to include inactive parts or it could pass
    // without looking at them.
    for (const Component* part : held[0]->Self().GetAllInChildren<Component>(Inactive::Include))
        EXPECT_TRUE(part->IsEnabled()) << part->ClassName() << " was left switched off";

    // The next gunboat is handed the same body, which fires and comes back by itself.
    BrinkoAIEntity& next = Gunboat(Player().Self().Position() + Axis::Right * 2.f);
    gatling.Attack(0, next, &Player());
    RunFrames(2);
    const Ref<Projectile_Particle> gun = held[0];
    ASSERT_TRUE(gun->Self().IsActiveInScene()) << "the pool handed out another body";
    EXPECT_TRUE(gun->IsLive());
    EXPECT_TRUE(RunUntil([&] { return !gun->Self().IsActiveInScene(); }, 10)) << "it never went back";
}

TEST_F(Attacks, AReadyUnitFiresOnTheFirstTickInReachAndFacing) {
    auto& quick = Cannon("{AttackCooldown: 1, FireWithinAngle: true}");
    BrinkoAIEntity& unit = Gunboat({3, 0, 0}, {&quick, &Cannon("{AttackCooldown: 10}")});
    // Both timers start at 10, even that of the quick cannon whose own cooldown is 1, so the test
    // zeroes the first to make it ready.
    EXPECT_THAT(unit.AttackTimers, ElementsAre(10, 10));
    unit.AttackTimers.at(0) = 0;
    TargetDummy& target = Hull(Butts, LAYER_FRIENDLY);
    unit.BehaviorInfo->TargetAttack = &target;

    // Seen from the unit at (3, 0, 0) facing north, these are 2.1 ahead and too far, 0.2 ahead and
    // too near, and 1.5 away but square on the beam.
    for (const Vec3 safe : {Vec3(3, 0, 2.1f), Vec3(3, 0, 0.2f), Vec3(4.5f, 0, 0)}) {
        target.Self().SetPosition(safe);
        quick.ProcessAttack(0, unit);
        EXPECT_THAT(Active<Projectile>(), IsEmpty());
    }
    // Reach is measured flat: the target is 2 away on the water and fires the gun, though with its
    // height of 3 the straight line is about 3.6.
    target.Self().SetPosition({3, 3, 2});
    quick.ProcessAttack(0, unit);
    EXPECT_EQ(Active<Projectile>().size(), 1u);
    // Only the fired attack's timer restarts, at its own cooldown of 1; no time has run, so the
    // other still reads 10.
    EXPECT_THAT(unit.AttackTimers, ElementsAre(1, 10));
}

TEST_F(Attacks, AUnitThatChangesSidesFiresOnlyAtItsNewFoes) {
    auto& cannon = Cannon("{AttackCooldown: 1}");
    BrinkoAIEntity& unit = Gunboat({3, 0, 0}, {&cannon});
    TargetDummy& ally = Hull({3, 0.1f, 1.5f}, LAYER_FRIENDLY);
    unit.BehaviorInfo->TargetAttack = &ally;
    unit.UpdateLayer(LAYER_FRIENDLY);
    unit.AttackTimers.at(0) = 0;
    cannon.ProcessAttack(0, unit);
    EXPECT_THAT(Active<Projectile>(), IsEmpty()) << "it fired on its new side";

    TargetDummy& foe = Hull({3, 0.1f, 1.5f}, LAYER_ENEMY);
    unit.BehaviorInfo->TargetAttack = &foe;
    // The timer is not zeroed again, so this shot also shows that the one withheld from the ally
    // did not spend the cooldown.
    cannon.ProcessAttack(0, unit);
    EXPECT_EQ(Active<Projectile>().size(), 1u);
}

TEST_F(Attacks, ASalvoStopsWhenItsTargetDies) {
    BrinkoAIEntity& unit = Gunboat({3, 0, 0});
    TargetDummy& target = Hull(Butts, LAYER_FRIENDLY);
    // A travel time of 5 outlasts the 2.1 seconds run below, so no shell has landed and the active
    // ones count the shots fired: two of three.
    Cannon("{NumProjectiles: 3, TravelTimeRange: 5, HeightRange: 2}").Attack(0, unit, &target);
    EXPECT_THAT(Active<Projectile>(), IsEmpty());
    RunSeconds(1.1f);
    target.HealthLeft = 0;
    RunSeconds(1);
    EXPECT_EQ(Active<Projectile>().size(), 2u);
}

TEST_F(Attacks, OnlyEnemiesAimWorseAtAWeakenedTarget) {
    BrinkoAIEntity& unit = Gunboat({3, 0, 0});
    TargetDummy& target = Hull();
    target.HealthLeft /= 2;
    // At half health the target costs an enemy 0.2 of its accuracy, 0.9 down to 0.7; the same unit
    // moved to the friendly layer keeps its 0.9.
    EXPECT_FLOAT_EQ(Cannon("{Accuracy: 0.9}").CalculateAccuracy(&unit, &target), 0.7f);
    unit.Self().SetLayerOfTree(LAYER_FRIENDLY);
    EXPECT_FLOAT_EQ(Cannon("{Accuracy: 0.9}").CalculateAccuracy(&unit, &target), 0.9f);
}

TEST_F(Attacks, AHealerRepairsItsAllyAndNotItself) {
    BrinkoAIEntity& healer = Gunboat({3, 0, 0});
    BrinkoAIEntity& ally = Gunboat({3, 0, 2});
    healer.Hit(50);
    ally.Hit(50);
    // Both boats start at 100 and take the same hit, so this one figure is the baseline for the
    // healer as well.
    const int hurt = ally.Health();
    Resources::Require<AIBehavior_Attack>("AI/Attacks/Heal").Attack(0, healer, &ally);
    RunSeconds(12);
    EXPECT_EQ(ally.Health(), hurt + 30);
    EXPECT_EQ(healer.Health(), hurt);
}

} // namespace
} // namespace skerrow
