/*
 * Drives bodies at shore walls and reads from their positions whether they stop, slide round or
 * glide, after first checking that the walls lie along the outlines of the models they stand for.
 * Scenes are spawned from text. A moving body is given its velocity anew in every frame, since a
 * contact takes part of it away.
 */
#include "engine/physics/ShoreCollider.h"

#include "engine/physics/Body.h"
#include "engine/render/recipes/Model.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using Shores = EngineTest;

TEST_F(Shores, TheWallFollowsTheVisibleShoreOfATurnedIsland) {
    for (const auto* name : {"islands/crescent", "islands/skerries", "islands/hook", "nature/sea_rock"}) {
        SceneObject& island = Spawn(fmt::format("{{position: [9, 0, -4], rotation: [0, 70, 0], components: "
                                                "{{MeshRenderer: {{Model: {}}}, ShoreCollider: }}}}",
                                                name));
        const auto wall = island.GetAll<ShoreStretch>();
        for (const Outline& shore : LoadModel(name)->Shores) {
            for (const Vec2 point : shore) {
                const Vec3 atHull = island.ToWorld({point.x, 0.2f, point.y});
                // Starting from infinity makes an island without any stretch fail, as there is
                // then nothing to bring the gap down.
                float gap = INFINITY;
                for (const ShoreStretch* stretch : wall)
                    gap = std::min(gap, Distance(stretch->ClosestPoint(atHull), atHull));
                EXPECT_LT(gap, 0.25f) << name;
            }
        }
        // Stretches copied from the source plus a freshly built set would double the number.
        EXPECT_EQ(SpawnCopy(island).GetAll<ShoreStretch>().size(), wall.size());
    }
}

TEST_F(Shores, ABoatDrivenAtAJettyStopsAtItsEnd) {
    Spawn("components: {MeshRenderer: {Model: islands/shop}, ShoreCollider: {}}");
    SceneObject& boat = Spawn(R"(
        position: [0, 0, -6]
        components: {Body: {Frozen: [X, Y, Pitch, Yaw, Roll]}, SphereCollider: {Radius: 0.2, Center: [0, 0.2, 0]}})");
    // At 60 frames a second the boat would reach z = 4 unhindered (-6 + 4 s * 2.5), so resting
    // near -3.6 shows that the jetty held it. X is frozen so that it can't slip past the side.
    for (int frame = 0; frame < 240; ++frame) {
        boat.Require<Body>().Velocity = Axis::Forward * 2.5f;
        RunFrames();
    }
    EXPECT_NEAR(boat.Position().z, -3.6f, 0.15f);
}

TEST_F(Shores, ABoatThatMeetsAShoreAtASlantSlidesRoundIt) {
    Spawn("components: {MeshRenderer: {Model: islands/round}, ShoreCollider: {}}");
    SceneObject& boat = Spawn(R"(
        position: [-2, 0, -5]
        components: {Body: {Frozen: [Y, Pitch, Yaw, Roll]}, CapsuleCollider: {Radius: 0.2, Height: 1, Center: [0, 0.2, 0]}})");
    EXPECT_TRUE(RunUntil([&] {
        // Only forward velocity is given, so the way from x = -2 to beyond -3 has to come from the
        // shore pushing the capsule aside.
        boat.Require<Body>().Velocity = Axis::Forward * 2.0f;
        return boat.Position().z > 4;
    }));
    EXPECT_LT(boat.Position().x, -3);
}

// A hull kept heading 10 degrees off straight at a long straight wall, as a motor drives it, for two seconds.
TEST_F(Shores, AHullDrivenNearlyHeadOnGlidesAlongAWallThatGlides) {
    struct Case {
        float glide;
        float leastWay, mostWay;
    };
    // Without glide it creeps along at the sine of its slant; with it, it keeps half of what the wall stops.
    for (const Case& test : {Case{0, 0.35f, 0.75f}, Case{0.5f, 1.2f, 1.7f}}) {
        SceneObject& wall =
            Spawn(fmt::format("{{components: {{ShoreStretch: {{Radius: 0.4, Reach: [20, 0, 0], Center: [0, 0.2, 0], "
                              "Friction: 0, Glide: {}}}}}}}",
                              test.glide));
        SceneObject& hull = Spawn(R"(
            position: [0, 0, -2]
            rotation: [0, 10, 0]
            components: {Body: {Frozen: [Y, Pitch, Yaw, Roll]}, CapsuleCollider: {Radius: 0.22, Height: 1, Center: [0, 0.1, 0], Friction: 0}})");
        float nearest = INFINITY;
        for (int frame = 0; frame < 120; ++frame) {
            hull.Require<Body>().Velocity = hull.Forward() * 1.5f;
            RunFrames();
            nearest = std::min(nearest, -hull.Position().z);
        }
        // The heading alone gives 1.5 * sin 10° = 0.26 a second sideways, 0.52 in two seconds. A
        // glide of 0.5 adds half of the 1.48 a second that the wall stops, from the touch after
        // about 0.75 s: 0.52 + 1.25 * 0.74 = 1.44.
        EXPECT_GT(hull.Position().x, test.leastWay) << test.glide;
        EXPECT_LT(hull.Position().x, test.mostWay) << test.glide;
        // It stays out of the wall: a hull's half length and the wall's radius.
        EXPECT_GT(nearest, 0.85f) << test.glide;
        Destroy(wall);
        Destroy(hull);
        RunFrames();
    }
}

} // namespace
} // namespace skerrow
