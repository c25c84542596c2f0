/*
 * Flies pooled player shots through simulated time and checks whom they strike, where they land
 * and in what state they go back to the pool. Load hands out a shot that is already active, with a
 * listener that fills Reports and Landing; a test then launches it, lets time run and reads those
 * two fields. A null entry in Reports stands for a shot that ended without striking a damageable.
 */
#include "engine/particles/ParticleEmitter.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/weapons/ProjectileSmart.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shots : public WeaponsTest {
protected:
    // The trail is chosen before activation because its effect must already hang on the shot when
    // Load returns.
    Projectile_Smart& Load(E_POOL_VFX trail = E_POOL_VFX::NONE) {
        Projectile_Smart& shot = *Pool().GetWeapon<Projectile_Smart>(E_POOL_WEAPON::CANNONBALL_PLAYER);
        shot.InAirVFX = trail;
        shot.SetDamage(12);
        shot.OnProjectileHit.Add(Owner(), [this](Projectile&, Vec3 position, int, IDamageable* struck) {
            Reports.push_back(struck);
            Landing = position;
        });
        shot.Self().SetPosition(FiringPoint);
        shot.Self().SetActive(true);
        return shot;
    }

    std::vector<IDamageable*> Reports;
    Vec3 Landing;
};

TEST_F(Shots, AHomingShotPassesItsOwnSideAndHitsAMovedTargetOnce) {
    TargetDummy& ally = Hull({3, 0.3f, 0.3f}, LAYER_FRIENDLY);
    TargetDummy& enemy = Hull();
    Projectile_Smart& shot = Load();
    shot.FollowTargetSinWave(FiringPoint, &enemy, 0.6f, 0.8f, 1);
    enemy.Self().Move({2, 0, 0});
    RunSeconds(1.5f);

    EXPECT_THAT(ally.Hits, IsEmpty());
    EXPECT_THAT(enemy.Hits, ElementsAre(12));
    EXPECT_THAT(Reports, ElementsAre(&enemy));
    EXPECT_FALSE(shot.IsLive());
}

TEST_F(Shots, AMirroredArcCrossesTheTargetAtItsHeightAndHangsDuringAPause) {
    // One second brings the shot to this point at z 4 and a mirrored second half takes it down to
    // z 8, so the 1 and 1.1 unpaused seconds below just cover the flight.
    const Vec3 top{3, 1, 4};
    Projectile_Smart& shot = Load();
    shot.FireAtTargetSinWave(true, FiringPoint, top, 5, 1, 1);
    RunSeconds(1);
    const Vec3 halfway = shot.Self().Position();
    EXPECT_LT(Distance(halfway, top), 0.1f);

    GameManager::TogglePause(true);
    RunSeconds(1);
    EXPECT_EQ(shot.Self().Position(), halfway);
    GameManager::TogglePause(false);
    RunSeconds(1.1f);
    EXPECT_THAT(Reports, ElementsAre(nullptr));
    EXPECT_LT(DistanceTo(Landing, Vec3(3, 0, 8)), 0.1f);
}

TEST_F(Shots, AShotWhoseTargetVanishesEndsWithoutAReport) {
    TargetDummy& enemy = Hull();
    Projectile_Smart& shot = Load();
    shot.FollowTargetAnimCurve(FiringPoint, &enemy, 1, 1, 1);
    Destroy(enemy.Self());
    RunFrames(3);
    EXPECT_FALSE(shot.IsLive());
    EXPECT_THAT(Reports, IsEmpty());
}

TEST_F(Shots, TheStashTimerLeavesNeitherListenerNorTrailToTheNextUse) {
    for (const E_POOL_VFX trail : {E_POOL_VFX::TRAIL_BASIC, E_POOL_VFX::ARROW_TRAIL_SMALL}) {
        Projectile_Smart& shot = Load(trail);
        const Ref<ParticleEmitter> effect = shot.Self().GetInChildren<ParticleEmitter>();
        // Nothing launches the shot here, so its own timer has to end it.
        ASSERT_TRUE(RunUntil([&] { return !shot.IsLive(); }, 21));
        EXPECT_FALSE(effect->Self().IsWithin(shot.Self()));
        EXPECT_TRUE(RunUntil([&] { return !effect->IsLive(); }, 6));

        Reports.clear();
        ASSERT_EQ(&Load(), &shot);
        shot.FireAtTargetSinWave(false, FiringPoint, Butts, 1, 0, 1);
        // No frame has run since the launch, so the report comes from within the call. A listener
        // left over from the first Load would make two entries.
        EXPECT_THAT(Reports, ElementsAre(nullptr));
    }
}

} // namespace
} // namespace skerrow
