/*
 * Checks weapons that fire mount by mount, from the bare arithmetic up to a tower fighting in a
 * running scene. The aim, ring and splash tests call the calculating functions directly and need
 * no time to pass. The strike tests instead aggro the unit, hand it a target and run the clock,
 * then read the hits that the dummy hulls recorded. Their waits are chosen around the configured
 * delays, so changing a delay means changing the waits with it.
 */
#include "game/attacks/SequentialWeaponFire.h"
#include "game/ai/BrinkoAIEntity.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using Action = SequentialWeaponFire::MountAction;

/// A tower with one mount facing north, that fights through the component under test.
class SequentialFire : public WeaponsTest {
protected:
    // The kind names the component in the scene text and T fetches it afterwards, so the two must
    // name the same class.
    template <class T>
    static T& Tower(std::string_view kind, std::string_view fields) {
        // Doubled braces come out of the formatting as single ones; the two bare pairs take the
        // kind and its fields. The search interval of 1000 is far longer than the few seconds that
        // a test runs.
        SceneObject& tower = Spawn(fmt::format(R"(
layer: Enemy
components:
  Body: {{IsKinematic: true}}
  BrinkoAIEntity: {{InitialHealth: 100, CustomSearchInterval: 1000}}
  {}: {{Weapons: [{{Muzzle: ./Muzzle, AimTolerance: 30}}], {}}}
children:
  Model: {{children: {{Rig: {{components: {{ClipPlayer: {{Clips: unit_ship}}}}, children: {{Hull: {{}}}}}}}}}}
  Keel: {{position: [0, 0.1, 0], components: {{CapsuleCollider: {{Radius: 0.2, Height: 0.9}}}}}}
  Effects: {{}}
  Muzzle: {{position: [0, 0.25, 0]}}
)",
                                               kind, fields));
        tower.SetPosition(FiringPoint);
        RunFrames();
        return tower.Require<T>();
    }
};

TEST(SequentialFireAim, AMountFiresWithinItsConeAndReach) {
    const Vec3 north{0, 0, 1};
    // Bearings turn clockwise from north: 0 degrees points along z and 90 degrees along x.
    const auto at = [](float degrees, float distance) {
        return Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))) * distance;
    };
    struct Case {
        float Degrees, Distance, FireDistance;
        Action Expected;
    };
    // Both limits are inclusive: 30 degrees and a distance of 10 still fire. A reach of 0 means no
    // limit, so 500 away fires. Aim is judged before reach, as 31 degrees at 20 away waits instead
    // of skipping, and a target right on the mount fires although it has no bearing.
    for (const Case& c :
         {Case{30, 5, 0, Action::Fire}, Case{31, 5, 0, Action::WaitAFrame}, Case{0, 500, 0, Action::Fire},
          Case{0, 10, 10, Action::Fire}, Case{0, 10.01f, 10, Action::Skip}, Case{31, 20, 10, Action::WaitAFrame},
          Case{0, 0, 10, Action::Fire}})
        EXPECT_EQ(SequentialWeaponFire::Decide(north, {}, at(c.Degrees, c.Distance), 30, c.FireDistance), c.Expected)
            << c.Degrees << " degrees, " << c.Distance << " away, reach " << c.FireDistance;
}

TEST_F(SequentialFire, ABigRigRingsThePredictedPointAndSplashesFromFullToAQuarter) {
    auto& rig = Tower<SequentialWeaponFire_BigRig>("SequentialWeaponFire_BigRig", "CenterRadius: 2, FinalOffset: 2");
    const Vec3 predicted{10, 0.5f, 20};
    // Four mounts stand a quarter turn apart at radius 2, starting on the x side and turning
    // towards z, at the height of the predicted point.
    const std::vector<Vec3> ring{{12, 0.5f, 20}, {10, 0.5f, 22}, {8, 0.5f, 20}, {10, 0.5f, 18}};
    for (int mount = 0; mount < 4; ++mount) {
        EXPECT_NEAR(Distance(rig.RingPoint(predicted, mount, 4, 0), ring[mount]), 0, 1e-4f) << mount;
        // The last argument scales the final offset: 0.5 of 2 moves the point by 1 along both x
        // and z.
        EXPECT_NEAR(Distance(rig.RingPoint(predicted, mount, 4, 0.5f), ring[mount] + Vec3(1, 0, 1)), 0, 1e-4f);
    }
    // Damage falls evenly to a quarter at distance 1 and stays there. Halfway, 100 * (1 - 0.75 *
    // 0.5) is 62.5, which must come out as 62.
    for (const auto& [distance, damage] : std::vector<std::pair<float, int>>{{0, 100}, {0.5f, 62}, {1, 25}, {3, 25}})
        EXPECT_EQ(rig.SplashDamage(100, distance), damage) << distance;
}

TEST_F(SequentialFire, AStrikeLandsAndTheUnitTakesANewTargetWhenItsOwnCannotBeTargeted) {
    auto& strike = Tower<SequentialWeaponFire_InstantHit>(
        "SequentialWeaponFire_InstantHit",
        "DamageRange: [7, 7], DelayBetweenAttack: 0.5, DelayBetweenHits: 0.1, DelayBetweenShots: 0.1");
    auto& unit = strike.Self().Require<BrinkoAIEntity>();
    TargetDummy& first = Hull(FiringPoint + Vec3(0, 0, 4), LAYER_FRIENDLY);
    TargetDummy& second = Hull(FiringPoint + Vec3(1, 0, 5), LAYER_FRIENDLY);
    first.Targetable = false;
    unit.Aggro();
    unit.BehaviorInfo->TargetAttack = &first;
    // One second is twice the delay between attacks, so a strike was due and only the target's
    // state held it back.
    RunSeconds(1);
    EXPECT_TRUE(first.Hits.empty());

    unit.BehaviorInfo->TargetAttack = &second;
    RunSeconds(0.6f);
    ASSERT_FALSE(second.Hits.empty());
    EXPECT_EQ(second.Hits.front(), 7);
    EXPECT_TRUE(first.Hits.empty());
}

TEST_F(SequentialFire, AnUnaggroedUnitFallsSilentAndStartsAgainAfterAFreshRest) {
    auto& strike = Tower<SequentialWeaponFire_InstantHit>(
        "SequentialWeaponFire_InstantHit", "DelayBetweenAttack: 1, DelayBetweenHits: 0.1, DelayBetweenShots: 0.1");
    auto& unit = strike.Self().Require<BrinkoAIEntity>();
    TargetDummy& target = Hull(FiringPoint + Vec3(0, 0, 4), LAYER_FRIENDLY);
    unit.Aggro();
    unit.BehaviorInfo->TargetAttack = &target;
    // The rest of 1 second and the short delays fit into 1.3 seconds once, but not twice.
    RunSeconds(1.3f);
    ASSERT_EQ(target.Hits.size(), 1u);

    unit.UnAggro();
    EXPECT_FALSE(strike.IsFighting());
    RunSeconds(2);
    EXPECT_EQ(target.Hits.size(), 1u);

    unit.Aggro();
    // The target is given again because the unit has been unaggroed since it was last set.
    unit.BehaviorInfo->TargetAttack = &target;
    // A rest that had gone on counting through the 2 silent seconds would let the strike land
    // within this 0.9; it must start over from nothing.
    RunSeconds(0.9f);
    EXPECT_EQ(target.Hits.size(), 1u);
    RunSeconds(0.4f);
    EXPECT_EQ(target.Hits.size(), 2u);
}

} // namespace
} // namespace skerrow
