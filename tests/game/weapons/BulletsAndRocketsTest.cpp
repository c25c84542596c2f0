/*
 * Flies bullets, torpedoes, tech missiles and curved rockets at dummy hulls and checks both the
 * hits taken and the reports sent. Shots drawn through Take are subscribed to a common Reports
 * list, in which a hull stands for a strike and null for a report that names no target. Comparing
 * that list in order shows whether a shot struck, ended, or did both, and how many times. Aim
 * points, wakes and lock-on marks are checked on the way, so several tests stop in mid-flight.
 */
#include "engine/physics/Body.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/Projectile_Torpedo.h"
#include "game/weapons/VerrinSmartProjectile.h"
#include "game/weapons/effects/Wakes.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BulletsAndRockets : public WeaponsTest {
protected:
    template <class Kind>
    Kind& Take(E_POOL_WEAPON id, Vec3 at = FiringPoint) {
        // Position and subscription are in place before activation, so the shot wakes at its start
        // and an early report is not lost. The damage of 9 is what the hit checks look for.
        Kind& shot = *Pool().GetWeapon<Kind>(id);
        shot.SetDamage(9);
        shot.OnProjectileHit.Add(Owner(),
                                 [this](Projectile&, Vec3, int, IDamageable* struck) { Reports.push_back(struck); });
        shot.Self().SetPosition(at);
        shot.Self().SetActive(true);
        return shot;
    }

    static void Shoot(Projectile& bullet, Vec3 velocity) {
        // The body is taken off kinematic first, so that physics carries it at the velocity given.
        bullet.RigidBodyComponent()->IsKinematic = false;
        bullet.RigidBodyComponent()->Velocity = velocity;
    }

    std::vector<IDamageable*> Reports;
};

TEST_F(BulletsAndRockets, ABulletThroughManyStrikesEachHullOnceAndSplashesInTheSea) {
    TargetDummy& enemy = Hull({3, 0.1f, 2});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    auto& bullet = Take<Projectile_Single>(E_POOL_WEAPON::LONG_RANGE_BULLET, {3, 0.1f, 0});
    bullet.HitMultipleTarget = true;
    Shoot(bullet, {0, -0.04f, 6});
    // At 6 units a second the bullet covers 4.8 units, well past the hull at z = 2, while sinking
    // about 0.03 from its height of 0.1.
    RunSeconds(0.8f);
    // Back through the same hull.
    bullet.RigidBodyComponent()->Velocity = {0, -0.3f, -6};
    ASSERT_TRUE(RunUntil([&] { return !bullet.IsLive(); }, 3));
    EXPECT_THAT(enemy.Hits, ElementsAre(9));
    // One report names the hull, however often the bullet meets it, and two name nothing.
    EXPECT_THAT(Reports, ElementsAre(&enemy, nullptr, nullptr));
}

TEST_F(BulletsAndRockets, ABulletEndsAtAHullItStruckBeforeWithoutHittingAgain) {
    TargetDummy& enemy = Hull({3, 0.1f, 2});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    auto& bullet = Take<Projectile_Single>(E_POOL_WEAPON::GUN_COMMON, {3, 0.1f, 0});
    Shoot(bullet, {0, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return !bullet.IsLive(); }, 2));
    EXPECT_THAT(enemy.Hits, ElementsAre(9));
    // The strike comes first and the end of the bullet second, as a separate report without a
    // target.
    EXPECT_THAT(Reports, ElementsAre(&enemy, nullptr));
}

TEST_F(BulletsAndRockets, ATorpedoBurstsOnAHullReportsTwiceAndLetsItsWakeFade) {
    TargetDummy& enemy = Hull({3, 0.1f, 3});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    auto& torpedo = Take<Projectile_Torpedo>(E_POOL_WEAPON::TORPED_BASIC, {3, 0.05f, 0});
    // The wake is held by its own Ref because it outlasts the torpedo: it must still be visible
    // when the torpedo has ended and then fade within 3.5 seconds.
    const Ref<SceneObject> wake = torpedo.WakeParticle;
    ASSERT_TRUE(wake);
    torpedo.SeekTarget({.TargetToSeek = &enemy, .Lifetime = 5, .TimeToActivate = 0.3f, .MoveSpeed = 3});
    ASSERT_TRUE(RunUntil([&] { return !torpedo.IsLive(); }, 3));
    EXPECT_THAT(enemy.Hits, ElementsAre(9));
    EXPECT_THAT(Reports, ElementsAre(&enemy, nullptr));
    EXPECT_TRUE(wake->IsActiveInScene());
    EXPECT_TRUE(RunUntil([&] { return !wake->IsActiveInScene(); }, 3.5f));
}

TEST_F(BulletsAndRockets, ATorpedoEndedByItsTimerTakesOnlyOneWakeAtTheNextLaunch) {
    auto& torpedo = Take<Projectile_Torpedo>(E_POOL_WEAPON::TORPED_BASIC, {3, 0.05f, 0});
    // Never sent after a target, the torpedo ends by itself within these 21 seconds and lets go of
    // its wake.
    RunSeconds(21);
    EXPECT_FALSE(torpedo.IsLive());
    EXPECT_FALSE(torpedo.WakeParticle);
    // Longer than the 3.5 seconds within which a wake fades in the test above.
    RunSeconds(4);
    // The same object must come back from the pool, or the count below would say nothing about
    // reuse. A wake left over from the first launch would make it two.
    ASSERT_EQ(&Take<Projectile_Torpedo>(E_POOL_WEAPON::TORPED_BASIC), &torpedo);
    EXPECT_EQ(torpedo.Self().GetAllInChildren<WakeController>().size(), 1u);
}

TEST_F(BulletsAndRockets, ASeekingTorpedoWhosePreyDiesBurstsAtOnce) {
    TargetDummy& enemy = Hull({8, 0.1f, 8});
    auto& torpedo = Take<Projectile_Torpedo>(E_POOL_WEAPON::TORPED_BASIC, {3, 0.05f, 0});
    torpedo.SeekTarget({.TargetToSeek = &enemy, .Lifetime = 5, .TimeToActivate = 0.1f, .MoveSpeed = 1});
    // Past the activation time of 0.1, so the torpedo is seeking. At speed 1 it is still far from
    // the hull about 9 units off, so its end can only come from the death.
    RunSeconds(0.3f);
    enemy.HealthLeft = 0;
    RunFrames(3);
    EXPECT_FALSE(torpedo.IsLive());
    EXPECT_THAT(Reports, ElementsAre(nullptr));
}

TEST_F(BulletsAndRockets, AnInterceptorHuntsTheShipMostNearlyAhead) {
    // The launch is from (3, 0) towards +z. This ship is 0.6 to the side at a depth of 3, about 11
    // degrees off, while the one straight ahead is a unit deeper. Angle must therefore win over
    // distance.
    TargetDummy& aside = Hull({3.6f, 0.1f, 3});
    TargetDummy& ahead = Hull({3, 0.1f, 4});
    TargetDummy& dead = Hull({2.4f, 0.1f, 3});
    dead.HealthLeft = 0;
    // The tower is nearest of all but is not a ship, and the dead ship is out as well, so neither
    // may enter Targets.
    TargetDummy& tower = Hull({2.4f, 0.1f, 2});
    tower.TargetType = E_TARGETABLE_TYPE::TOWER;
    for (TargetDummy* ship : {&aside, &ahead, &dead, &tower}) {
        ship->Self().Get<SphereCollider>()->SetEnabled(false);
        if (ship != &tower)
            ship->TargetType = E_TARGETABLE_TYPE::SHIP;
    }
    SceneObject& object = Spawn("{active: false, layer: Player, components: {InterceptorTorpedo: {}, "
                                "Body: {IsKinematic: true}, SphereCollider: {Radius: 0.1, IsTrigger: true}}}");
    // Placed while still inactive, so that it does not wake at the spawn point.
    object.SetPosition({3, 0.05f, 0});
    object.SetActive(true);
    auto& interceptor = object.Require<InterceptorTorpedo>();
    interceptor.SetDamage(9);
    interceptor.Launch(2);
    RunFrames(2);
    EXPECT_TRUE(interceptor.HasFoundTarget);
    EXPECT_THAT(interceptor.Targets, testing::UnorderedElementsAre(&ahead, &aside));
    ASSERT_TRUE(RunUntil(Ended(interceptor), 4));
    EXPECT_THAT(ahead.Hits, ElementsAre(9));
    EXPECT_THAT(aside.Hits, IsEmpty());
}

class TechMissile : public BulletsAndRockets {
protected:
    // The distance sets when the missile counts as close to its target; tests choose it below or
    // above the real gap to get the far or the near steering. The start is half a unit up.
    Projectile_TechMissile& Launch(IDamageable* target, float distance) {
        auto& missile = Take<Projectile_TechMissile>(E_POOL_WEAPON::SWARM_MISSILE, {0, 0.5f, 0});
        missile.LaunchMissile(target, 3, 2, 0, 0, 0, 0, distance);
        return missile;
    }
};

TEST_F(TechMissile, FarOffItAimsAQuarterOfTheWayNeverBelowAQuarterUnit) {
    TargetDummy& enemy = Hull({8, 0, 0});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    // The hull is 8 units away and the limit is 1, which selects the far steering.
    auto& missile = Launch(&enemy, 1);
    RunSeconds(0.3f);
    const Vec3 own = missile.Self().Position();
    // The aim lies a quarter of the way from missile to hull: from x = 0 towards x = 8 that is x =
    // 2. It is worked out from the missile's present position, as the aim moves along with it.
    EXPECT_NEAR(missile.TargetPos.x, 8 + 0.75f * (own.x - 8), 0.05f);
    EXPECT_NEAR(missile.TargetPos.y, 0.25f, 1e-4f);
}

TEST_F(TechMissile, CloseInItTurnsHardAtTheTargetAndTakesItsLockOnAway) {
    // Behind the missile, which sets off towards +z, so it has to turn right round. The gap of
    // about 2 is within the limit of 5.
    TargetDummy& enemy = Hull({0, 0.1f, -2});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    SceneObject& mark = *Pool().GetVFX<SceneObject>(E_POOL_VFX::RADAR_LOCKED_ON);
    mark.SetParent(&enemy.Self());
    mark.SetActive(true);
    auto& missile = Launch(&enemy, 5);
    RunSeconds(0.35f);
    // Close in, the aim is the hull's own target point, with no quarter step and no minimum
    // height.
    EXPECT_EQ(missile.TargetPos, enemy.GetDamageTargetPosition());
    ASSERT_TRUE(RunUntil([&] { return !enemy.Hits.empty(); }, 4));
    EXPECT_THAT(Reports, ElementsAre(&enemy, nullptr));
    // The mark was parented to the hull, and the hit must take it out from under it.
    EXPECT_FALSE(mark.IsWithin(enemy.Self()));
}

TEST_F(TechMissile, WithoutATargetItFliesStraightOn) {
    TargetDummy& enemy = Hull({0, 0.5f, 8});
    auto& missile = Launch(&enemy, 1);
    // Destroyed before any time has run, so the missile never gets to steer by its target.
    Destroy(enemy.Self());
    RunSeconds(1);
    EXPECT_NEAR(missile.Self().Position().x, 0, 1e-3f);
    // One second at speed 2, straight along +z.
    EXPECT_NEAR(missile.Self().Position().z, 2, 0.1f);
    EXPECT_TRUE(missile.IsLive());
}

class BezierRocket : public BulletsAndRockets {
protected:
    VerrinSmartProjectile& Rocket() {
        auto& rocket = Take<VerrinSmartProjectile>(E_POOL_WEAPON::MISSLE);
        // Keeps the rocket live after its flight, so that its resting place and reports can be
        // read.
        rocket.KeepAlive = true;
        return rocket;
    }
};

TEST_F(BezierRocket, AFlightToAPointPassesHalfItsHeightHalfwayAndStopsAboveTheSea) {
    auto& rocket = Rocket();
    rocket.Fire({0, 0, 0}, {10, 0, 0}, 4, 5, 1, E_GAME_SFX::LARGE_SHOT, E_GAME_SFX::IMPACT_THUD);
    RunSeconds(0.5f);
    // The curve's control point is 4 high, and halfway along a quadratic curve carries half its
    // weight: 0.5 × 4 = 2. Hence (5, 2, 0) midway between the ends.
    EXPECT_LT(Distance(rocket.Self().Position(), Vec3(5, 2, 0)), 0.15f);
    // This makes 1.2 seconds in all, past the flight time of 1, so the rocket has stopped.
    RunSeconds(0.7f);
    EXPECT_GT(rocket.Self().Position().y, 0);
    EXPECT_TRUE(rocket.IsLive());
}

TEST_F(BezierRocket, AKeptRocketWhoseTargetIsGoneReportsNothingStruck) {
    TargetDummy& enemy = Hull({3, 0.1f, 5});
    auto& rocket = Rocket();
    rocket.FireAt(FiringPoint, enemy.Self(), 25, 10, 1, E_GAME_SFX::LARGE_SHOT, E_GAME_SFX::IMPACT_THUD, 1);
    RunFrames(5);
    // The target goes in mid-flight, and the rocket must send a single report that does not refer
    // to the destroyed hull.
    Destroy(enemy.Self());
    RunFrames(3);
    EXPECT_THAT(Reports, ElementsAre(nullptr));
}

TEST_F(BezierRocket, ItStrikesTheTargetItFollows) {
    TargetDummy& enemy = Hull({3, 0.1f, 3});
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    auto& rocket = Rocket();
    rocket.FireAt(FiringPoint, enemy.Self(), 25, 10, 1.5f, E_GAME_SFX::LARGE_SHOT, E_GAME_SFX::IMPACT_THUD, 1);
    ASSERT_TRUE(RunUntil([&] { return !enemy.Hits.empty(); }, 2));
    // The 10 is the one passed to FireAt, which takes the place of the 9 set by Take.
    EXPECT_THAT(enemy.Hits, ElementsAre(10));
    // Just the first report is checked, since others may follow the strike.
    EXPECT_EQ(Reports.front(), &enemy);
}

} // namespace
} // namespace skerrow
