/*
 * Fires each kind of attack from a bare gunboat and checks who is struck, how hard, when and how
 * often. Gunboat builds the unit and initializes its attacks, Kind builds an attack from a few
 * fields, and the test then calls Attack itself or asks one of the attack's calculations directly.
 * Target dummies record hits and pushes in the order they arrive. Projectiles and circles come
 * from pools, so several tests also wait until none is active any more. Attacks that work over
 * time need the simulation to run between the call and the check.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/attacks/AnimationAttacks.h"
#include "game/attacks/CloseAttacks.h"
#include "game/attacks/Guns.h"
#include "game/attacks/HitScanAttacks.h"
#include "game/attacks/HomingAttacks.h"
#include "game/attacks/NukeAttacks.h"
#include "game/attacks/SplashAttacks.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/statics/Places.h"
#include "game/structures/Structure_Stronghold.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "tests/support/WeaponsTest.h"

#include <cmath>
#include <map>

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A gunboat that the test steps itself, and targets that note what reaches them.
class AttackKinds : public WeaponsTest {
protected:
    // The braces are doubled because the text goes through fmt::format, and the layer is the one
    // value filled in. Both weapon transforms name the same muzzle, so shots from either index
    // start at one point. The keel's capsule is the solid collider; the sphere of radius 8 is only
    // a trigger.
    static BrinkoAIEntity& Gunboat(Vec3 position, AttackList attacks = {}, std::string_view layer = "Enemy") {
        SceneObject& boat = Spawn(fmt::format(R"(
layer: {}
components:
  Body: {{IsKinematic: true}}
  BrinkoAIEntity: {{InitialHealth: 100, WeaponTransforms: [./Muzzle, ./Muzzle]}}
  SphereCollider: {{Radius: 8, IsTrigger: true}}
children:
  Model: {{children: {{Rig: {{components: {{ClipPlayer: {{Clips: unit_ship}}}}, children: {{Hull: {{}}}}}}}}}}
  Keel: {{position: [0, 0.1, 0], components: {{CapsuleCollider: {{Radius: 0.2, Height: 0.9}}}}}}
  Effects: {{}}
  Muzzle: {{position: [0, 0.25, 0]}}
)",
                                              layer));
        boat.SetPosition(position);
        auto& unit = boat.Require<BrinkoAIEntity>();
        unit.AttackBehaviors = attacks;
        unit.BehaviorInfo->CanAttack = true;
        // The attacks are already on the unit when they are initialized, and frames run only after
        // that, so the unit never starts a frame with an attack that has not been set up.
        for (const auto& attack : attacks)
            attack->Initialize(unit);
        RunFrames();
        return unit;
    }

    template <class T>
    static T& Kind(std::string_view fields) {
        return BuildAsset<T>(fields);
    }

    /// The nuke's marks on the water, out of their pool.
    static std::vector<Ref<SceneObject>> ActiveCircles() {
        std::vector<Ref<SceneObject>> found;
        // The circles are picked out by name among all living objects. One that has gone back to
        // its pool is inactive and is passed over.
        for (Object* object : Lifetimes::Living())
            if (auto* circle = As<SceneObject>(object);
                circle && !circle->Parent() && circle->IsActiveInScene() && circle->Name == "CROSSHAIR_CIRCLE_TIMER")
                found.push_back(circle);
        return found;
    }
};

TEST_F(AttackKinds, ASplashFallsFromTheFullShareAtItsMiddleToTheEdgeShareAtItsRadius) {
    // With damage 20 and radius 1 the share falls in a straight line from 20 to 5, a quarter.
    // Halfway out that makes 12.5, which truncates to 12, and beyond the radius it stays at 5
    // instead of reaching zero.
    auto& shells = Kind<AIAttackBehavior_LaunchAOEProjectile>("{AreaOfEffectRange: 1}");
    EXPECT_EQ(TruncateToInt(shells.BlastAt(0.5f, 20)), 12);
    EXPECT_EQ(TruncateToInt(shells.BlastAt(1, 20)), 5);
    EXPECT_EQ(TruncateToInt(shells.BlastAt(3, 20)), 5);
    EXPECT_EQ(TruncateToInt(shells.BlastAt(0, 20)), 20);
}

TEST_F(AttackKinds, AShellInTheWaterBlastsTheSideItWasFiredAt) {
    auto& shells =
        Kind<AIAttackBehavior_LaunchAOEProjectile>("{WeaponToFire: CANONBALL, Damage: 20, AreaOfEffectRange: 1, "
                                                   "ForceStrength: 3, TravelTimeRange: 0.6, HeightRange: 0.5}");
    BrinkoAIEntity& unit = Gunboat({-3, 0, 0});
    TargetDummy& near = Hull({3.5f, 0.1f, 0}, LAYER_FRIENDLY);
    // Lies 1.4 from the point of impact, outside the radius of 1. BlastAt would still give 5 at
    // that distance, so it has to be spared by the choice of who is struck, not by the falloff.
    TargetDummy& far = Hull({4.4f, 0.1f, 0}, LAYER_FRIENDLY);
    // Nearer the impact than the hull that is hurt, but on the gunboat's own layer, so only its
    // side can spare it.
    TargetDummy& ally = Hull({3, 0.1f, 0.4f}, LAYER_ENEMY);
    shells.FireToPosition(0, {3, 0, 0}, unit);
    EXPECT_TRUE(RunUntil([] { return Active<Projectile>().empty(); }));
    ASSERT_THAT(near.Hits, testing::SizeIs(1));
    // Half a unit from the aimed point the blast should lie between the edge share of 5 and the
    // full 20. A range is checked because the exact distance depends on where the shell comes
    // down.
    EXPECT_GE(near.Hits[0], 5);
    EXPECT_LT(near.Hits[0], 20);
    EXPECT_THAT(far.Hits, IsEmpty());
    EXPECT_THAT(ally.Hits, IsEmpty());
    EXPECT_THAT(near.Pushes, testing::SizeIs(1));
}

TEST_F(AttackKinds, MinesLandSixtyDegreesApartOnTheirRing) {
    auto& mines = Kind<AIAttackBehavior_LaunchMine>(
        "{WeaponToFire: SPIKEY_MINE_HUMAN, HitInfo: {Damage: 16}, NumMines: 6, CenterRadius: 2, BombFinalOffset: 0.25, "
        "TravelTimeRange: 0.5, HeightRange: 0.5, Accuracy: 1}");
    // Mine 0 lies on +x and each next one 60 degrees on towards +z, so mine 1 is at (1, 0, 1.73)
    // on the ring of radius 2.
    for (int i = 0; i < 6; ++i) {
        const Vec3 point = mines.RingPoint({}, i);
        EXPECT_NEAR(Length(point), 2, 1e-4f);
        EXPECT_NEAR(Dot(Normalized(point), Vec3(std::cos(Radians(60.f * i)), 0, std::sin(Radians(60.f * i)))), 1,
                    1e-5f);
    }
    // The landing point is drawn at random, so each of the six mines is tried ten times. The shift
    // must be the same on x and z, between 0 and BombFinalOffset, and the landing height 0 even
    // though the target's centre is at 0.1.
    for (int draw = 0; draw < 60; ++draw) {
        const int i = draw % 6;
        const Vec3 shift = mines.LandingPoint({3, 0.1f, 3}, i) - Flat(mines.RingPoint({3, 0.1f, 3}, i));
        EXPECT_NEAR(shift.x, shift.z, 1e-5f);
        EXPECT_GE(shift.x, 0);
        EXPECT_LE(shift.x, 0.25f);
        EXPECT_EQ(shift.y, 0);
    }
    BrinkoAIEntity& unit = Gunboat({-3, 0, 0});
    mines.Attack(0, unit, &Hull({3, 0.1f, 3}, LAYER_FRIENDLY));
    // Counted before another frame runs, so all six mines must leave within the one call to
    // Attack.
    EXPECT_EQ(Active<Projectile_Mine>().size(), 6u);
}

TEST_F(AttackKinds, ASniperLeadsAMovingTargetByItsFlightTime) {
    auto& sniper = Kind<AIAttackBehavior_Sniper>("{BulletSpeed: 15}");
    TargetDummy& target = Hull({0, 0, 30});
    target.Self().Require<Body>().Velocity = {3, 0, 0};
    const float radius = target.GetDamageCollider()->Radius;
    // At speed 15 a bullet needs 2 seconds for the 30 to the target, which moves 3 a second along
    // x in that time: the aim leads by 6. The muzzle's height keeps the line of fire all but
    // level, so that the distance is a plain 30.
    const Vec3 aim = sniper.LeadAimPoint(Vec3(0, target.GetDamageTargetPosition().y + radius, 0), target);
    EXPECT_NEAR(aim.x, 6, 1e-3f);
    EXPECT_NEAR(aim.z, 30, 1e-3f);
}

TEST_F(AttackKinds, AMachineGunFiresTenBulletsOverTwoAndAQuarterSeconds) {
    auto& gun = Kind<AIAttackBehavior_MachineGun>("{WeaponToFire: UNDEAD_SHIP_MACHINE_GUN, Damage: 1}");
    BrinkoAIEntity& unit = Gunboat(FiringPoint);
    TargetDummy& target = Hull(Butts, LAYER_FRIENDLY);
    gun.Attack(0, unit, &target);
    const auto weapons = Active<Projectile_Particle>();
    ASSERT_EQ(weapons.size(), 1u);
    const Ref<ParticleEmitter> emitter = weapons.front()->ParticleSystemComp();
    ASSERT_TRUE(emitter);
    std::vector<float> shots;
    // Runs one physics step at a time and notes the steps in which a hit arrives. Two bullets
    // landing in the same step would count as one and fail the count of ten.
    for (float time = 0; time < 3; time += Time::PhysicsStep) {
        const size_t before = target.Hits.size();
        RunFrames();
        if (target.Hits.size() > before)
            shots.push_back(time);
    }
    ASSERT_EQ(shots.size(), 10u);
    // Ten bullets have nine gaps of 0.25 between them, which makes 2.25. Measuring from the first
    // hit to the last leaves the flight time out.
    EXPECT_NEAR(shots.back() - shots.front(), 2.25f, 0.05f);
    EXPECT_TRUE(RunUntil([] { return Active<Projectile_Particle>().empty(); }));
}

TEST_F(AttackKinds, AnInstantBurstHitsTheAttackTargetUntilItsUnitDies) {
    auto& smite = Kind<AIAttackBehavior_InstantHit>("{Damage: 1, NumAttacks: 10, TimeBetweenAttacks: 0.25}");
    BrinkoAIEntity& unit = Gunboat(FiringPoint);
    TargetDummy& target = Hull(Butts, LAYER_FRIENDLY);
    // Attack is given no target below, so the burst has to find its victim through TargetAttack.
    unit.BehaviorInfo->TargetAttack = &target;
    smite.Attack(0, unit, nullptr);
    // The first strike falls at once and the tenth after nine gaps of 0.25, at 2.25 seconds.
    RunSeconds(2.3f);
    EXPECT_EQ(target.Hits.size(), 10u);

    target.Hits.clear();
    smite.Attack(0, unit, nullptr);
    // Strikes at 0, 0.25 and 0.5 seconds have landed by now. The unit's death must cancel the
    // other seven, which the 2 seconds that follow would otherwise have let through.
    RunSeconds(0.6f);
    unit.Kill();
    RunSeconds(2);
    EXPECT_EQ(target.Hits.size(), 3u);
}

TEST_F(AttackKinds, ARayThatCannotTurnFreelyWaitsForItsMuzzleToFaceTheTarget) {
    auto& ray = Kind<AIAttackBehavior_LaunchRaycast>("{RaycastConfig: {LookType: RESTRICTED, LookTolerance: 0.8}}");
    BrinkoAIEntity& unit = Gunboat({0, 0, 0});
    SceneObject& muzzle = *unit.GetWeaponTransformAtIndex(0);
    // The muzzle looks along +z. The cosines between that and the three points are about 0.99, 0.2
    // and -1, so only the first clears the tolerance of 0.8.
    EXPECT_TRUE(ray.IsFacingAimPoint(muzzle, {0.5f, 0, 5}));
    EXPECT_FALSE(ray.IsFacingAimPoint(muzzle, {5, 0, 1}));
    EXPECT_FALSE(ray.IsFacingAimPoint(muzzle, {0, 0, -5}));
    // With a free look even the point straight behind the muzzle is accepted.
    ray.RaycastConfig.LookType = E_RAYCAST_LOOK_TYPE::FREE;
    EXPECT_TRUE(ray.IsFacingAimPoint(muzzle, {0, 0, -5}));
}

TEST_F(AttackKinds, AChainBeamFromAShipLeavesTheFlankThatFacesItsTarget) {
    auto& move = BuildAsset<AIBehavior_Movement>("{type: AIMovementBehavior_FollowForever}");
    BrinkoAIEntity& ship = Gunboat({0, 0, 0});
    ship.MovementBehavior = &move;
    TargetDummy& left = Hull({-3, 0.1f, 1}, LAYER_FRIENDLY);
    TargetDummy& right = Hull({3, 0.1f, 1}, LAYER_FRIENDLY);
    EXPECT_LT(AIAttackBehavior_LaunchBeam::BeamOrigin(ship, left).x, -0.1f);
    EXPECT_GT(AIAttackBehavior_LaunchBeam::BeamOrigin(ship, right).x, 0.1f);
    ship.MovementBehavior = nullptr;
    // Without a movement behaviour the beam starts on the keel's surface towards the target:
    // radius 0.2 times the x share of the flat direction (3, 1), which is 3 / sqrt(10), gives
    // about 0.19.
    EXPECT_NEAR(AIAttackBehavior_LaunchBeam::BeamOrigin(ship, right).x, 0.2f * 3 / std::sqrt(10.f), 1e-3f);
}

TEST_F(AttackKinds, TheThreeCirclesNearestThePlayerAreStruckAndTheRestGoBack) {
    auto& nuke = Kind<AIAttackBehavior_Nuke>(
        "{WeaponToFire: DWARF_NUKE, NumNukes: 5, NukeSpawnRadius: 4, NukeSpawnDelay: 0.25, DetonationTime: 0.5, "
        "AreaOfEffectRange: 1, AOEDamageCurve: [[0, 40], [1, 10]]}");
    // The boat lies 4 from the ship and the ring's radius is 4, so the ship starts on the ring
    // itself.
    BrinkoAIEntity& unit = Gunboat(Player().Self().Position() + Vec3(0, 0, -4));
    nuke.Attack(0, unit, nullptr);
    RunSeconds(1);
    const auto struck = ActiveCircles();
    ASSERT_EQ(struck.size(), 3u);
    // The ring's first circle lies at its heading measured from +x, the others evenly after it.
    const Vec3 centre = unit.Self().Position();
    const Vec3 player = Player().Self().Position();
    std::vector<float> ring;
    for (int i = 0; i < 5; ++i)
        ring.push_back(DistanceTo(BrinkoStatics::GetPositionOnCircle(centre, i, 5, 4, 0), player));
    // Sorted, ring[2] is the distance of the third nearest place, which no struck circle may
    // exceed. With the ship on the ring the distances are about 1.3, 3.6, 5.7, 7.1 and 7.9, so the
    // limit is about 5.7.
    std::ranges::sort(ring);
    for (const auto& circle : struck)
        EXPECT_LE(DistanceTo(*circle, player), ring[2] + 1e-3f);
    RunSeconds(6);
    EXPECT_THAT(ActiveCircles(), IsEmpty());
    EXPECT_THAT(Active<Projectile>(), IsEmpty());
}

TEST_F(AttackKinds, ABlastDealsTheCurveAtItsMiddleAndAtItsEdge) {
    // The curve runs over the share of the radius, not over distance: 1 out of 2 reads it at 0.5,
    // midway between 40 and 10, which is 25. Past the edge the last value holds.
    auto& nuke = Kind<AIAttackBehavior_Nuke>("{AreaOfEffectRange: 2, AOEDamageCurve: [[0, 40], [1, 10]]}");
    EXPECT_EQ(nuke.BlastDamage(0), 40);
    EXPECT_EQ(nuke.BlastDamage(2), 10);
    EXPECT_EQ(nuke.BlastDamage(5), 10);
    EXPECT_EQ(nuke.BlastDamage(1), 25);
}

// The lower levels loose a rain of arrows on their marker, the highest a bomb; each level can stock its own charge, and
// either falls where the captain aims and spares friends and what lies beyond.
TEST_F(AttackKinds, AStrongholdsSpecialFallsOnItsMarkerAndHurtsOnlyRaiders) {
    for (const auto& [id, kind] : {std::pair{"stronghold_1", "AIAttackBehavior_Particle_Volley"},
                                   std::pair{"stronghold_2", "AIAttackBehavior_Particle_Volley"},
                                   std::pair{"stronghold_3", "AIAttackBehavior_StrongholdNuke"}}) {
        SCOPED_TRACE(id);
        // Clears whatever structures are current, so that each level is built without the one
        // before it.
        Structure::ResetCurrentStructures();
        auto* stronghold = dynamic_cast<Structure_Stronghold*>(Structure::BuildStructure(id, {30, 0, 40}).Get());
        ASSERT_TRUE(stronghold);
        ASSERT_TRUE(stronghold->SpecialAttackBehavior);
        EXPECT_EQ(stronghold->SpecialAttackBehavior->ClassName(), std::string_view(kind));
        // The building is finished before its services are asked about.
        stronghold->CompleteBuildTime();
        // The third service stocks the special.
        std::string reason;
        EXPECT_TRUE(stronghold->CanPurchaseService(2, reason)) << reason;
        const Vec3 ship = Player().Self().Position();
        // The raider may sink under it, so each is held by a handle that knows.
        const Ref<BrinkoAIEntity> raider = &Gunboat(ship + Vec3(0.5f, 0, 0));
        const Ref<BrinkoAIEntity> ally = &Gunboat(ship - Vec3(0.5f, 0, 0), {}, "Friendly");
        const Ref<BrinkoAIEntity> faraway = &Gunboat(ship + Vec3(4, 0, 0));
        stronghold->FireSpecialWeapon();
        // A raider that has sunk and gone counts as hit, since its handle is then empty. The
        // handle is tested first so that Health is never asked of a missing unit.
        EXPECT_TRUE(RunUntil([&] { return !raider || raider->Health() < 100; }, 8))
            << "the special missed the raider under it";
        // The special may still be falling after the first hurt, so the ally beside the ship and
        // the raider 4 away are judged only once this time has passed and no projectile is left.
        RunSeconds(12);
        ASSERT_TRUE(ally && faraway);
        EXPECT_EQ(ally->Health(), 100);
        EXPECT_EQ(faraway->Health(), 100);
        EXPECT_THAT(Active<Projectile>(), IsEmpty());
        stronghold->DestroyStructure(true);
        Structure::ResetCurrentStructures();
        // The raider may already be gone. Those that remain are removed so that they do not lie
        // under the next level's special.
        for (const Ref<BrinkoAIEntity>& unit : {raider, ally, faraway})
            if (unit)
                Destroy(unit->Self());
        RunFrames();
    }
}

TEST_F(AttackKinds, ALeapLandsAsFarBeyondItsTargetAndHitsItOnce) {
    auto& leap = Kind<AIAttackBehavior_FollowCurve>(
        "{Damage: 5, MovementCurve: [[0, 0], [0.5, 0], [1, 0]], ChanceToPlayFollowSFX: 0}");
    BrinkoAIEntity& unit = Gunboat({0, 0, 0});
    TargetDummy& target = Hull({0, 0.1f, 5}, LAYER_FRIENDLY);
    // The target is 5 ahead, so the leap ends at 10 with the target in the middle. The unit passes
    // right through it and must still hit only once.
    leap.Attack(0, unit, &target);
    EXPECT_TRUE(unit.BehaviorInfo->IsStopped);
    RunSeconds(1.2f);
    EXPECT_NEAR(unit.Self().Position().z, 10, 0.05f);
    EXPECT_FALSE(unit.BehaviorInfo->IsStopped);
    EXPECT_EQ(target.Hits.size(), 1u);

    // A curve given as the bare number 0 must not leave the unit stopped, since no leap would
    // follow to set it moving again.
    auto& none = Kind<AIAttackBehavior_FollowCurve>("{MovementCurve: 0}");
    none.Attack(0, unit, &target);
    RunFrames();
    EXPECT_FALSE(unit.BehaviorInfo->IsStopped);
}

TEST_F(AttackKinds, ACompositeHoldsEachEntryForItsTimeAndBeginsAgainOutOfReach) {
    auto& first = Kind<AIAttackBehavior_Melee>("{Damage: 1, AttackCooldown: 1, AttackRange: [0, 10]}");
    auto& second = Kind<AIAttackBehavior_Melee>("{Damage: 100, AttackCooldown: 1, AttackRange: [0, 10]}");
    auto& composite = Kind<AIAttackBehavior_SequentialBehaviors>("{AttackRange: [0, 10]}");
    // The damages 1 and 100 show in the target's hits which entry struck.
    composite.SequentialBehaviors = {{.AttackBehavior = &first, .Duration = 5},
                                     {.AttackBehavior = &second, .Duration = 3}};
    BrinkoAIEntity& unit = Gunboat(FiringPoint, {&composite});
    TargetDummy& target = Hull(Butts, LAYER_FRIENDLY);
    composite.Attack(0, unit, &target);
    EXPECT_THAT(target.Hits, ElementsAre(1));
    // 4.9 of the first entry's 5 seconds are used up. The 2 paused seconds must not count, and the
    // 0.2 after them bring it to 5.1 and on to the second entry.
    RunSeconds(4.9f);
    EXPECT_EQ(composite.Index, 0);
    GameManager::TogglePause(true);
    RunSeconds(2);
    EXPECT_EQ(composite.Index, 0);
    GameManager::TogglePause(false);
    RunSeconds(0.2f);
    EXPECT_EQ(composite.Index, 1);
    composite.Attack(0, unit, &target);
    EXPECT_THAT(target.Hits, ElementsAre(1, 100));
    // The second entry's 3 seconds are over and it was the last, so the index wraps round to the
    // first.
    RunSeconds(3.1f);
    EXPECT_EQ(composite.Index, 0);

    composite.Attack(0, unit, &target);
    RunSeconds(5.1f);
    EXPECT_EQ(composite.Index, 1);
    // 12 away is beyond the composite's range of 10. The attack timer is set to zero so that a
    // cooldown cannot be what decides the outcome.
    target.Self().SetPosition(FiringPoint + Vec3(0, 0, 12));
    unit.BehaviorInfo->TargetAttack = &target;
    unit.AttackTimers.at(0) = 0;
    composite.ProcessAttack(0, unit);
    EXPECT_EQ(composite.Index, 0);
}

TEST_F(AttackKinds, ASummonsAttackNameGivesItsTrigger) {
    // Matching ignores case and returns the word in its fixed spelling. Active wins in the name
    // that also holds Passive and Attack, and a name with none of the three gives an empty
    // trigger.
    for (const auto& [name, word] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"Kumata_Passive", "Passive"},
                                                                    {"TRex_Wave", ""},
                                                                    {"Frozen_PassiveAttack_Active", "Active"},
                                                                    {"Skeleton_attack", "Attack"},
                                                                    {"ACTIVE", "Active"}})
        EXPECT_EQ(AIAttackBehavior_RandomAnimation::TriggerFor(name), word) << name;
}

TEST_F(AttackKinds, ARangedAnimatorComparesTheDistanceWithSquaredBands) {
    auto& bands = Kind<AIAttackBehavior_AnimatorMultiRange>("{AnimatorRanges: [{Range: [1, 3], TriggerName: Snap}]}");
    BrinkoAIEntity& unit = Gunboat({0, 0, 0});
    // The machine is added to Model/Rig, the first child of the first child, which also carries
    // the clip player.
    auto& machine = unit.Self().Child(0).Child(0).Add<ClipMachine>();
    TargetDummy& target = Hull({0, 0, 2}, LAYER_FRIENDLY);
    // The band from 1 to 3 is squared to 1 and 9 while the distance is not. A target 8 away
    // therefore fires although it is well beyond 3, and one at 9.5 does not.
    for (const auto& [distance, fires] :
         std::vector<std::pair<float, bool>>{{0.5f, false}, {2, true}, {8, true}, {9.5f, false}}) {
        SCOPED_TRACE(distance);
        // A trigger set in the last pass would still be set in this one, as no frame runs between
        // them to use it up.
        machine.ResetTrigger("Snap");
        target.Self().SetPosition({0, 0, distance});
        bands.Attack(0, unit, &target);
        EXPECT_EQ(machine.GetBool("Snap"), fires);
    }
}

TEST_F(AttackKinds, ARepairBoatMendsOnlyAHurtAlly) {
    auto& heal = Kind<AIAttackBehavior_Heal>("{TargetType: HEAL, HealAmount: 5}");
    BrinkoAIEntity& boat = Gunboat({0, 0, 0});
    TargetDummy& ally = Hull({0, 0, 1});
    // An ally at full health must gain nothing, or healing would carry it past its maximum.
    ally.HealthLeft = TargetDummy::FullHealth;
    heal.Attack(0, boat, &ally);
    EXPECT_EQ(ally.HealthLeft, TargetDummy::FullHealth);
    ally.HealthLeft = 500;
    heal.Attack(0, boat, &ally);
    EXPECT_EQ(ally.HealthLeft, 505);
}

} // namespace
} // namespace skerrow
