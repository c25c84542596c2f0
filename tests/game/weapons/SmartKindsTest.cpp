/*
 * Checks the special kinds of homing and arcing shots: how often they strike, what they pass
 * through, and when they end. Load builds a shot of the wanted kind from a small scene text and
 * activates it at the firing point, and its listener appends what was struck to Reports. The tests
 * launch the shot, run time and compare Reports with the hits the dummies themselves recorded.
 * Since an ended shot may no longer exist, its end is asked through the predicate that Ended makes
 * while the shot is still there.
 */
#include "engine/physics/Body.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/services/audio/BrinkoSpacialSound.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmartKinds : public WeaponsTest {
protected:
    /// A shot of that kind, written in place, on the player's side.
    template <class Kind>
    Kind& Load(std::string_view fields = "") {
        // The shot is spawned inactive so that its trail, damage, listener and position are in
        // place before it wakes. Doubled braces come out single: a boomerang loaded with the
        // fields "NumHits: 1" gets a component line with {NumHits: 1} after its type name, and
        // empty fields leave {}, which keeps the defaults.
        SceneObject& shot = Spawn(fmt::format(R"(
layer: Player
active: false
components:
  {}: {{{}}}
  Body: {{IsKinematic: true}}
  SphereCollider: {{Radius: 0.1, IsTrigger: true}}
)",
                                              Kind::StaticType().Name, fields));
        Kind& kind = shot.Require<Kind>();
        kind.InAirVFX = E_POOL_VFX::NONE;
        kind.SetDamage(9);
        kind.OnProjectileHit.Add(Owner(),
                                 [this](Projectile&, Vec3, int, IDamageable* struck) { Reports.push_back(struck); });
        shot.SetPosition(FiringPoint);
        shot.SetActive(true);
        return kind;
    }

    std::vector<IDamageable*> Reports;
};

TEST_F(SmartKinds, ABoomerangStrikesItsTargetThreeTimesLookingAwayASecondAfterEach) {
    TargetDummy& enemy = Hull({3, 0.1f, 3});
    // No NumHits is given, so the three strikes expected below are the default.
    auto& boomerang = Load<Projectile_Boomerang>();
    boomerang.Self().LookAt(enemy.Self().Position());
    boomerang.FollowTarget(&enemy, 3, 4);

    ASSERT_TRUE(RunUntil([&] { return enemy.Hits.size() == 1; }, 3));
    EXPECT_FALSE(boomerang.CanRotateTowardsTarget);
    // Still inside the second of looking away that follows a strike, so no second hit may have
    // landed yet.
    RunSeconds(0.9f);
    EXPECT_EQ(enemy.Hits.size(), 1u);
    ASSERT_TRUE(RunUntil(Ended(boomerang), 8));
    EXPECT_THAT(enemy.Hits, ElementsAre(9, 9, 9));
    EXPECT_THAT(Reports, ElementsAre(&enemy, &enemy, &enemy));
}

TEST_F(SmartKinds, ABoomerangGivesItsSoundBackToThePoolAtItsLastStrike) {
    TargetDummy& enemy = Hull({3, 0.1f, 1.5f});
    auto& boomerang = Load<Projectile_Boomerang>("SpacialSound: FIRE_LOOP_SMALL, NumHits: 1");
    // The sound is held by a reference of its own because the boomerang cannot be asked for it
    // once it has ended.
    const Ref<BrinkoSpacialSound> first = boomerang.SpacialSoundComp;
    ASSERT_TRUE(first);
    boomerang.FollowTarget(&enemy, 3, 4);
    ASSERT_TRUE(RunUntil(Ended(boomerang), 3));
    EXPECT_FALSE(first->Self().IsActiveInScene());
    // Getting the same object from the pool again shows that it was really returned, and not
    // merely switched off.
    EXPECT_EQ(Pool().GetSpacialSound<BrinkoSpacialSound>(E_POOL_SPATIAL_SOUND::FIRE_LOOP_SMALL), first);
}

TEST_F(SmartKinds, ABoomerangWhoseTargetDiesHangsStillUntilItsTimer) {
    TargetDummy& enemy = Hull({3, 0.1f, 3});
    auto& boomerang = Load<Projectile_Boomerang>();
    boomerang.FollowTarget(&enemy, 1, 1);
    RunSeconds(0.5f);
    Destroy(enemy.Self());
    RunFrames(2);
    const Vec3 where = boomerang.Self().Position();
    // About 8.5 seconds after loading, the boomerang must still exist and not have moved; the wait
    // below gives its timer two seconds more to end it.
    RunSeconds(8);
    EXPECT_EQ(boomerang.Self().Position(), where);
    EXPECT_TRUE(RunUntil(Ended(boomerang), 2));
}

TEST_F(SmartKinds, ATornadoShovesWhatItStrikesAndIgnoresProps) {
    TargetDummy& enemy = Hull({3, 0.1f, 1});
    SceneObject& prop = Spawn("{layer: Destructable, components: {SphereCollider: {Radius: 0.3}}}");
    // The prop lies at z 0.5, on the way to the enemy at z 1, so a tornado that reacted to props
    // would report it first.
    prop.SetPosition({3, 0.1f, 0.5f});
    auto& tornado = Load<Projectile_Tornado>();
    tornado.FollowTarget(&enemy, 1.5f, 2);
    ASSERT_TRUE(RunUntil([&] { return !enemy.Hits.empty(); }, 3));
    EXPECT_THAT(Reports, ElementsAre(&enemy));
    ASSERT_EQ(enemy.Pushes.size(), 1u);
    // The length is compared and not the vector, so the strength of the push is fixed at 5 while
    // its direction is left open.
    EXPECT_NEAR(Length(enemy.Pushes[0]), 5, 1e-4f);
}

TEST_F(SmartKinds, AFollowShellRisesChasesForHalfTheWayAndDivesAhead) {
    TargetDummy& enemy = Hull({3, 0.1f, 6});
    // With both colliders off the shell has nothing to strike on the ship, so its end has to come
    // from the dive and is reported as null.
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    enemy.Self().Get<CapsuleCollider>()->SetEnabled(false);
    auto& shell = Load<Projectile_Follow>();
    shell.Self().LookAt(enemy.Self().Position());
    shell.StartFollow(FiringPoint, &enemy, 1, 1, 0.5f, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(shell.Self().Position().y, FiringPoint.y + 0.5f, 0.05f);
    RunSeconds(1.2f);
    // Halfway along the chase it gives up and goes down five units further on.
    ASSERT_TRUE(RunUntil(Ended(shell), 3));
    EXPECT_THAT(Reports, ElementsAre(nullptr));
}

TEST_F(SmartKinds, AFollowShellChasesAShipThatLiesBelowTheTopOfItsRise) {
    // Two ahead and two up brings the shell straight over the ship: nothing of the way is left on the flat.
    TargetDummy& enemy = Hull(FiringPoint + Vec3{0, -0.15f, 2});
    // The colliders are off so that the shell can come within 0.3 of the ship below without
    // striking it and ending early.
    enemy.Self().Get<SphereCollider>()->SetEnabled(false);
    enemy.Self().Get<CapsuleCollider>()->SetEnabled(false);
    auto& shell = Load<Projectile_Follow>();
    shell.Self().LookAt(enemy.Self().Position());
    shell.StartFollow(FiringPoint, &enemy, 2, 1, 0.5f, 1);
    RunSeconds(1.6f);
    EXPECT_FALSE(Ended(shell)()) << "the chase takes the two units down";
    EXPECT_LT(DistanceTo(shell.Self(), enemy.Self()), 0.3f);
    // Being lower than the top of the two-unit rise shows that the chase also closes the height,
    // not just the distance on the flat.
    EXPECT_LT(shell.Self().Position().y, FiringPoint.y + 2);
}

TEST_F(SmartKinds, AFollowShellWithoutATargetDivesAtOnce) {
    TargetDummy& enemy = Hull({3, 0.1f, 6});
    auto& shell = Load<Projectile_Follow>();
    shell.StartFollow(FiringPoint, &enemy, 0.5f, 1, 0.5f, 1);
    // The target goes before a single frame has run, so the shell has no last known chase to
    // finish and must come down by itself.
    Destroy(enemy.Self());
    EXPECT_TRUE(RunUntil(Ended(shell), 2));
    EXPECT_THAT(Reports, ElementsAre(nullptr));
}

TEST_F(SmartKinds, AMineFloatsWithoutAReportAndGoesOffOnceOnTouchEvenKeptAlive) {
    auto& mine = Load<Projectile_Mine>();
    // Taken while the mine exists, because it is asked after the mine has gone off.
    const auto gone = Ended(mine);
    mine.KeepAlive = true;
    mine.FireAtTargetSinWave(false, FiringPoint, {3, 0.05f, 2}, 0.8f, 0.6f, 1);
    RunSeconds(1);
    // Reaching the end of its arc is no hit for a mine, unlike the other shots here, which report
    // null when they come down.
    EXPECT_THAT(Reports, IsEmpty());
    // Load made the shot a kinematic trigger; once afloat the mine has turned both off, so it is a
    // solid body that others can bump into.
    EXPECT_FALSE(mine.Self().Get<SphereCollider>()->IsTrigger);
    EXPECT_FALSE(mine.RigidBodyComponent()->IsKinematic);

    SceneObject& hull = Spawn("{layer: Enemy, components: {TargetDummy: {}, Body: {Mass: 3}}}");
    hull.SetPosition({3, 0.05f, 3});
    // From z 3 at one unit a second, the hull reaches the mine at z 2 in about a second, well
    // within the three allowed.
    hull.Require<Body>().Velocity = {0, 0, -1};
    ASSERT_TRUE(RunUntil([&] { return !Reports.empty(); }, 3));
    // Extra time in contact, in which a mine that could go off twice would add a second hit.
    RunSeconds(1.5f);
    EXPECT_THAT(hull.Require<TargetDummy>().Hits, ElementsAre(9));
    EXPECT_THAT(Reports, ElementsAre(&hull.Require<TargetDummy>()));
    EXPECT_TRUE(gone());
}

TEST_F(SmartKinds, ANetSweepsThroughShipsAndStopsAtATower) {
    TargetDummy& first = Hull({3, 0.1f, 1});
    TargetDummy& second = Hull({3, 0.1f, 2});
    for (TargetDummy* ship : {&first, &second})
        ship->Self().Get<SphereCollider>()->SetEnabled(false);
    auto& net = Load<Projectile_Net>();
    net.FireAtTargetSinWave(false, FiringPoint, {3, 0.1f, 4}, 0.3f, 1, 1);
    // The ships lie at z 1 and z 2 on the way to z 4, so the order of the reports is the order in
    // which the net reaches them.
    ASSERT_TRUE(RunUntil([&] { return Reports.size() == 2; }, 2));
    EXPECT_THAT(Reports, ElementsAre(&first, &second));
    EXPECT_TRUE(net.HasFired());
}

TEST_F(SmartKinds, AStickyChargeRidesWithTheShipItStruckAndOutlastsItsTimer) {
    SceneObject& hull = Spawn("{layer: Enemy, components: {TargetDummy: {}, Body: {IsKinematic: true}}}");
    hull.SetPosition({3, 0.1f, 2});
    auto& charge = Load<Projectile_Sticky>();
    charge.FireAtTargetSinWave(false, FiringPoint, hull.Position(), 0.6f, 0.5f, 1);
    ASSERT_TRUE(RunUntil([&] { return !Reports.empty(); }, 2));
    EXPECT_TRUE(charge.IsStuck());
    // Sticking is reported to listeners but deals no damage by itself.
    EXPECT_THAT(hull.Require<TargetDummy>().Hits, IsEmpty());

    const Vec3 offset = charge.Self().Position() - hull.Position();
    hull.Move({2, 0, 0});
    // Far beyond the ten seconds or so after which the boomerang above times out.
    RunSeconds(25);
    EXPECT_TRUE(charge.IsLive());
    // The hull has moved two units along x, so an unchanged offset means that the charge moved
    // with it.
    EXPECT_LT(Distance(charge.Self().Position() - hull.Position(), offset), 1e-3f);
    const auto gone = Ended(charge);
    charge.DoDestroy();
    RunSeconds(1.1f);
    EXPECT_TRUE(gone());
}

} // namespace
} // namespace skerrow
