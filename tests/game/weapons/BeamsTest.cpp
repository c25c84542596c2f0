/*
 * Fires charged, chaining, laser and ground-blast beams at dummy hulls and checks how often, how
 * hard and how far they strike. Beams come from the weapon pool, are given position, side and
 * damage, and are then started, the charged ones by activation and the others by an explicit start
 * call. Since damage falls in ticks, the checks depend on how much simulated time has run, and
 * waits are chosen to end between ticks or well after the beam has finished. A hit report with a
 * null target marks the end of a beam.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Ribbons.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/weapons/beams/Projectile_Beam.h"
#include "game/weapons/beams/Raycast.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Beams = WeaponsTest;

/// A beam pointing along +x from the firing point, on the given side.
ChargedBeam& ChargedBeamAt(int layer, float range = 10, float radius = 1) {
    ChargedBeam& beam = *BrinkoObjectManager::Instance->GetWeapon<ChargedBeam>(E_POOL_WEAPON::POWER_STONE);
    // The yaw of 90 turns forward from +z to +x. With the default range of 10 the beam reaches
    // from x = -3 to x = 7.
    beam.Self().SetPose(Vec3(-3, 0.1f, 0), FromEuler(0, 90, 0));
    beam.Self().SetLayerOfTree(layer);
    beam.Self().SetActive(true);
    beam.Radius = radius;
    beam.Range = range;
    // The tests read this 4 back as the damage of a single tick.
    beam.Damage = 4;
    return beam;
}

TEST_F(Beams, AChargedBeamHitsTenTimesASecondAndIsSeenOnlyOnceItReachesOut) {
    // This hull stands 9.5 units from the beam's start, just inside the range of 10.
    TargetDummy& enemy = Hull(Vec3(6.5f, 0.1f, 0));
    TargetDummy& pickup = Hull(Vec3(2, 0.1f, 0), LAYER_ENEMY);
    // The pickup is on the enemy layer and in the beam's path, so being a trigger is what must
    // spare it.
    pickup.Self().Require<CapsuleCollider>().IsTrigger = true;
    ChargedBeam& beam = ChargedBeamAt(LAYER_PLAYER);
    EXPECT_FALSE(beam.LineRendererComp->IsEnabled());

    RunSeconds(0.15f);
    EXPECT_TRUE(beam.LineRendererComp->IsEnabled());
    RunSeconds(0.9f);
    // About 1.05 seconds have run, which at ten ticks a second gives ten hits; one either way is
    // allowed for frame timing.
    EXPECT_THAT(enemy.Hits, SizeIs(testing::AllOf(testing::Ge(9u), testing::Le(11u))));
    EXPECT_THAT(enemy.Hits, Each(4));
    EXPECT_THAT(pickup.Hits, IsEmpty());

    Stash(beam);
    // The count is taken after the beam is stashed, so a tick that still fires in the next half
    // second would show.
    const std::size_t afterwards = enemy.Hits.size();
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.Hits.size(), afterwards);
    EXPECT_FALSE(beam.LineRendererComp->IsEnabled());
}

TEST_F(Beams, AnEnemysChargedBeamHurtsThePlayersSideAndSparesItsOwn) {
    TargetDummy& ally = Hull(Vec3(2, 0.1f, 0), LAYER_FRIENDLY);
    // Both hulls are well within range, at 5 and 7 units, so the layer decides who is hurt.
    TargetDummy& otherEnemy = Hull(Vec3(4, 0.1f, 0), LAYER_ENEMY);
    ChargedBeamAt(LAYER_ENEMY);
    RunSeconds(0.55f);
    EXPECT_THAT(ally.Hits, testing::Not(IsEmpty()));
    EXPECT_THAT(otherEnemy.Hits, IsEmpty());
}

TEST_F(Beams, AChainBeamLeapsOnItsTargetsSideLosingDamageAndWidthToAFloor) {
    struct Case {
        float Reduction;
        float LineReduction;
        std::vector<int> Damages;
        float Width;
    };
    // Halving 15 at each leap and dropping the fraction gives 15, 7, 3, while a factor of 1 keeps
    // 15 throughout. A line reduction of 0 leaves the width at 0.5, and 0.1 brings it down to
    // 0.25.
    for (const Case& test : {Case{0.5f, 0.1f, {15, 7, 3}, 0.25f}, Case{1, 0, {15, 15, 15}, 0.5f}}) {
        SCOPED_TRACE(test.Reduction);
        TargetDummy& first = Hull(Butts);
        TargetDummy& second = Hull(Butts + Vec3(1, 0, 0));
        TargetDummy& third = Hull(Butts + Vec3(2, 0, 0));
        // The ally is as near to the first hull as the second hull is, so distance cannot be what
        // keeps the beam off it.
        TargetDummy& ally = Hull(Butts + Vec3(0, 0, 1), LAYER_FRIENDLY);
        Projectile_Beam& beam = *Pool().GetWeapon<Projectile_Beam>(E_POOL_WEAPON::LIGHTNING);
        beam.Self().SetPosition(FiringPoint);
        beam.Self().SetLayer(LAYER_PLAYER);
        beam.SetDamage(15);
        beam.Self().SetActive(true);
        int ends = 0;
        // Strikes name a hull and the closing report names none; counting the null ones shows that
        // the beam ends once.
        beam.OnProjectileHit.Add(Owner(), [&](Projectile&, Vec3, int, IDamageable* hit) { ends += hit == nullptr; });
        beam.StartBeamTravel(&Player(), &first, 0.2f, 0.1f, 4, 1.5f, test.Reduction, test.LineReduction);
        EXPECT_TRUE(RunUntil([&] { return !beam.IsLive(); }, 3));

        std::vector<int> damages;
        // Hits are joined in the order of the chain and compared as one list, so an extra strike
        // on a hull makes the list too long.
        for (const TargetDummy* hull : {&first, &second, &third})
            damages.insert(damages.end(), hull->Hits.begin(), hull->Hits.end());
        EXPECT_EQ(damages, test.Damages);
        EXPECT_THAT(ally.Hits, IsEmpty());
        EXPECT_FLOAT_EQ(beam.LineWidth(), test.Width);
        EXPECT_EQ(ends, 1);
        // Hulls of this case must be gone before the next one spawns its own on the same spots, or
        // the beam would find two at each.
        for (TargetDummy* hull : {&first, &second, &third, &ally})
            Destroy(&hull->Self());
        RunFrames(1);
    }
}

TEST_F(Beams, ALaserBurnsItsTargetOnceASecondAndStopsWhenItSinks) {
    TargetDummy& enemy = Hull(Butts);
    Laser_Beam& laser = *Pool().GetWeapon<Laser_Beam>(E_POOL_WEAPON::LASER_BEAM);
    laser.Self().SetPosition(FiringPoint);
    laser.StatusEffects = {StatusEffectData(E_STATUS_EFFECT::BOUNCE, 3, 0)};
    laser.SetDamage(5);
    laser.Self().SetActive(true);
    laser.StartBeamTravel(&Player(), &enemy, 0.1f, 0, 1, 0, 1, 0);
    RunSeconds(3.5f);
    // The effect's 3 seconds give three burns of 5, and the extra half second must not add a
    // fourth.
    EXPECT_THAT(enemy.Hits, ElementsAre(5, 5, 5));

    TargetDummy& doomed = Hull(Butts + Vec3(0, 0, 1));
    Laser_Beam& second = *Pool().GetWeapon<Laser_Beam>(E_POOL_WEAPON::LASER_BEAM);
    second.StatusEffects = laser.StatusEffects;
    second.SetDamage(5);
    second.Self().SetActive(true);
    second.StartBeamTravel(&Player(), &doomed, 0.1f, 0, 1, 0, 1, 0);
    RunSeconds(1.5f);
    // One burn has landed by 1.5 seconds. Two more would fall due in the time that follows, but
    // the dead hull must take neither.
    doomed.HealthLeft = 0;
    RunSeconds(2);
    EXPECT_THAT(doomed.Hits, SizeIs(1));
}

TEST_F(Beams, ARayStrikesOnceForEachSecondItReachesInto) {
    // A started second counts in full: 2.2 reaches into a third second, while exactly 2 does not.
    EXPECT_EQ(Raycast::TickCount(2.2f), 3);
    EXPECT_EQ(Raycast::TickCount(2), 2);

    TargetDummy& enemy = Hull(FiringPoint + Vec3(0, 0, 1.5f));
    Raycast& ray = *Pool().GetWeapon<Raycast>(E_POOL_WEAPON::FIRE_GROUND_BLAST);
    ray.Self().SetPosition(FiringPoint);
    ray.SetDamage(6);
    int ends = 0;
    ray.OnProjectileHit.Add(Owner(), [&](Projectile&, Vec3, int, IDamageable* hit) { ends += hit == nullptr; });
    RaycastInfo config;
    config.CapsuleRadius = 0.3f;
    config.Durtation = 2.2f;
    ray.StartRaycast(nullptr, &enemy, config);
    // Longer than the ray's 2.2 seconds, so a surplus tick or a second end report would have come
    // by now.
    RunSeconds(4);
    EXPECT_THAT(enemy.Hits, ElementsAre(6, 6, 6));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ray.IsLive());
}

// The flames of a ray thrown further by a longer-reaching variant burn further too.
TEST_F(Beams, ARayBurnsAsFarAsItsFlamesAreThrown) {
    for (const auto& [reach, burns] : {std::pair{1.f, false}, {2.f, true}}) {
        TargetDummy& enemy = Hull(FiringPoint + Vec3(0, 0, 4.5f));
        Raycast& ray = *Pool().GetWeapon<Raycast>(E_POOL_WEAPON::FIRE_GROUND_BLAST);
        ray.Self().SetPosition(FiringPoint);
        // Rotation and reach are set afresh on both passes, because a pooled ray may still carry
        // what the last user left.
        ray.Self().SetRotation(Quat());
        ray.Self().Child(0).Require<ParticleEmitter>().Reach = reach;
        ray.SetDamage(6);
        RaycastInfo config;
        config.CapsuleRadius = 0.3f;
        config.Durtation = 1;
        ray.StartRaycast(nullptr, &enemy, config);
        RunSeconds(2);
        // The hull stays 4.5 units ahead in both passes and the capsule radius is the same, so
        // reach alone must turn a miss into a hit.
        EXPECT_EQ(!enemy.Hits.empty(), burns) << "reach " << reach;
        Destroy(enemy.Self());
        RunFrames();
    }
}

} // namespace
} // namespace skerrow
