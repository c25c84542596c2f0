/*
 * Watches particle effects in a full sea scene with the player's ship. One test follows planks
 * down to the water; the other follows experience sparks from their first bounces to their
 * collection by the moving ship. Both take the effect from the shared pools and scan its particle
 * positions frame by frame, because what matters is the lowest point reached on the way and not
 * just the final state.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/weapons/effects/RewardParticles.h"
#include "tests/support/SeaTest.h"

namespace skerrow {

class ParticlesAtSea : public SeaTest {
protected:
    static BrinkoObjectManager& Pools() { return *BrinkoObjectManager::Instance; }
};

TEST_F(ParticlesAtSea, TimberThatFallsBackEndsWhereItMeetsTheSea) {
    const Ref<ParticleEmitter> planks = Pools().GetVFX(E_POOL_VFX::WOOD_PLANKS);
    planks->Self().SetPosition(Flat(Player().Self().Position() + Vec3(3, 0, 3)));
    planks->Self().SetActive(true);
    float lowest = 1;
    int most = 0;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        most = std::max(most, planks->LiveCount());
        for (const Vec3 plank : planks->Positions())
            lowest = std::min(lowest, plank.y);
    }
    // Eleven planks were alive together at the peak, and none is left after the 70 frames. None
    // was seen deeper than 0.05, so they ended at the surface and did not sink out of sight.
    EXPECT_EQ(most, 11);
    EXPECT_GT(lowest, -0.05f);
    EXPECT_EQ(planks->LiveCount(), 0);
}

TEST_F(ParticlesAtSea, ASunkEnemysSparksBounceAndThenStreamIntoTheShipAsSheSails) {
    DropAnchor();
    const Ref<ParticleAttractor> sparks =
        Pools().SpawnXpSparks(Player().Self().Position() + Player().Self().Forward() * 0.8f, 60);
    ASSERT_TRUE(sparks);
    int collected = 0;
    sparks->OnCollectedEvent.Add(&Player(), [&] { ++collected; });
    ParticleEmitter& emitter = sparks->Self().Require<ParticleEmitter>();

    // Before the pull they spring up and bounce on their floor, and none is taken.
    float lowest = 1;
    // The time is summed from the actual frame steps, to stay just short of the moment when the
    // pull begins.
    for (float played = 0; played < 1.4f; played += Time::Delta()) {
        RunFrames();
        for (const Vec3 spark : emitter.Positions())
            lowest = std::min(lowest, spark.y);
    }
    // The 60 points asked for come as twelve sparks.
    EXPECT_EQ(emitter.LiveCount(), 12);
    EXPECT_GT(lowest, 0);
    EXPECT_EQ(collected, 0);

    for (int frame = 0; frame < 180 && sparks->Self().IsActiveInScene(); ++frame) {
        // The velocity is set anew on each frame, so the ship keeps sailing while the sparks chase
        // her.
        Player().RigidbodyComponent()->Velocity = Player().Self().Forward() * 1.7f;
        RunFrames();
    }
    EXPECT_GT(collected, 0);
    EXPECT_TRUE(RunUntil([&] { return !sparks->Self().IsActiveInScene(); }, 6));
    // The listener writes to a local of this test, so it must not stay on a pooled effect that
    // will be used again.
    EXPECT_TRUE(sparks->OnCollectedEvent.IsEmpty());
}

} // namespace skerrow
