/*
 * Spawns emitters from short field texts, runs the engine for a set number of frames and checks
 * what the emitters then hold, report or draw. Emitter() puts a ParticleWitness beside the
 * ParticleEmitter to take its hit and trigger callbacks; Gun() does the same and turns collision
 * on for the layer that Ball() uses by default. The tests then read the emitter's particle arrays,
 * the counts in Witness, or the quads gathered by CollectQuads. Many expected numbers rest on a
 * default frame of 1/60 second, so that 30 frames are half a second.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/physics/Collider.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Quads.h"
#include "engine/render/Quality.h"
#include "engine/render/SunLight.h"
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

/// Notes what the emitter beside it reports.
class ParticleWitness : public Component {
    REFLECTED(ParticleWitness);

public:
    std::vector<std::pair<std::string, Vec3>> Hits;
    int Calls = 0;
    int Entered = 0;
    bool HideOnHit = false;

    // One call stands for all the particles that struck the object in a frame, so the points are
    // fetched from HitsOn: three particles on one ball give one call and three entries.
    void OnParticleHit(SceneObject& other) override {
        ++Calls;
        for (const ParticleHit& hit : Self().Require<ParticleEmitter>().HitsOn(other))
            Hits.emplace_back(other.Name, hit.Point);
        // Hiding waits until the loop is done, because it switches off the object whose emitter
        // the loop is reading.
        if (HideOnHit)
            Self().SetActive(false);
    }

    void OnParticleTrigger() override {
        // The particles come by reference, so a Remaining of zero set here ends the particle in
        // the emitter itself.
        Self().Require<ParticleEmitter>().ForEachEntered([&](Particle& particle) {
            ++Entered;
            particle.Remaining = 0;
        });
    }
};

REFLECT(ParticleWitness, Component);

class Particles : public EngineTest {
protected:
    // The fields land inside the ParticleEmitter block, while `more` lands beside the components,
    // for a scale, a position or children. Witness is replaced on each call and speaks for the
    // emitter made last.
    ParticleEmitter& Emitter(std::string_view fields, std::string_view more = "") {
        SceneObject& object = Spawn(fmt::format("{{components: {{ParticleEmitter: {{{}}}}}, {}}}", fields, more));
        Witness = object.Add<ParticleWitness>();
        return object.Require<ParticleEmitter>();
    }

    ParticleEmitter& Gun(std::string_view fields) {
        ParticleEmitter& gun = Emitter(fields);
        // Set after spawning, so that a Collision block given in the fields keeps its other
        // values, such as Bounce or LifetimeLoss.
        gun.Collision.Enabled = true;
        gun.Collision.Mask = LayerMask::Of(TargetLayer);
        return gun;
    }

    static Collider& Ball(std::string_view name, Vec3 position, int layer = TargetLayer) {
        auto& ball = SpawnWith<SphereCollider>(name);
        ball.Self().SetPosition(position);
        ball.Self().SetLayer(layer);
        return ball;
    }

    static constexpr int TargetLayer = 27;
    Ref<ParticleWitness> Witness;
};

TEST_F(Particles, EmitsTheSameCountAtAnyFrameRate) {
    // Counts after three seconds. Looping every 0.7 seconds starts at 0, 0.7, 1.4, 2.1 and 2.8, so
    // five bursts of 3 give 15. Cycles run on past the emitter's duration: eight at 0.25 apart end
    // at 1.75 seconds. An Amount of 0.5 makes 5 of 10 but still 1 of 1, hence 6.
    const std::pair<std::string_view, int> cases[] = {
        {"Rate: 7", 7},
        {"Rate: 50, MaxParticles: 20", 20},
        {"Rate: 10, Delay: 1", 10},
        {"Bursts: [{Count: 2, Cycles: 8, Interval: 0.25}]", 16},
        {"Bursts: [{Count: 1, Cycles: 5, Interval: 0}, {Time: 0.5, Count: 3}]", 8},
        {"Bursts: [3], Loop: true, Duration: 0.7", 15},
        {"Bursts: [10, 1], Amount: 0.5", 6},
    };
    for (const int framesPerSecond : {12, 60})
        for (const auto& [fields, expected] : cases) {
            // A lifetime of 10 outlasts the three seconds, so the live count equals the number
            // ever emitted.
            const ParticleEmitter& emitter = Emitter(fmt::format("Lifetime: 10, {}", fields));
            RunFrames(3 * framesPerSecond, 1.f / framesPerSecond);
            EXPECT_EQ(emitter.LiveCount(), expected) << fields << " at " << framesPerSecond;
        }
}

TEST_F(Particles, PlayPauseStopAndClearReachTheChildren) {
    ParticleEmitter& root = Emitter("Loop: true, PlayOnActivate: false",
                                    "children: {Sparks: {components: {ParticleEmitter: {Loop: true, Rate: 60, "
                                    "PlayOnActivate: false}}}}");
    const auto& sparks = root.Self().Child(0).Require<ParticleEmitter>();
    RunFrames(5);
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    RunFrames(10);
    // Pause must hold back both emission and ageing in the child: ten frames at 60 a second made
    // 10 particles, and two more seconds leave exactly those.
    root.Pause();
    RunSeconds(2);
    EXPECT_EQ(sparks.LiveCount(), 10);

    root.Play();
    RunFrames(10);
    root.Stop();
    RunFrames(10);
    EXPECT_EQ(sparks.LiveCount(), 20);
    EXPECT_FALSE(sparks.IsPlaying());
    // The root has no rate or bursts of its own, so it counts as alive through the child's
    // particles, which Stop lets live on.
    EXPECT_TRUE(root.IsAlive());

    root.Clear();
    EXPECT_FALSE(root.IsAlive());
}

TEST_F(Particles, AQuietOrPausedEmitterMovesWhatItIsGivenOnceItMayRunAgain) {
    ParticleEmitter& emitter = Emitter("PlayOnActivate: false, Speed: 1, Lifetime: 10");
    RunFrames(5);
    // A particle emitted by hand must move although Play was never called: 30 frames at speed 1
    // carry it 0.5.
    emitter.Emit(1);
    const Vec3 start = emitter.Positions()[0];
    RunFrames(30);
    const Vec3 afterEmit = emitter.Positions()[0];
    EXPECT_NEAR(Distance(start, afterEmit), 0.5f, 0.02f);

    emitter.Pause();
    RunFrames(30);
    EXPECT_EQ(emitter.Positions()[0], afterEmit);
    // Stop also lifts the pause, so the particle already out travels its next 0.5 instead of
    // hanging still.
    emitter.Stop();
    RunFrames(30);
    EXPECT_NEAR(Distance(afterEmit, emitter.Positions()[0]), 0.5f, 0.02f);

    emitter.Pause();
    emitter.Play();
    RunFrames(30);
    EXPECT_NEAR(Distance(start, emitter.Positions()[0]), 1.5f, 0.03f);
}

TEST_F(Particles, PlaysUntilItsLastParticleEndsAndAfreshWhenReactivated) {
    ParticleEmitter& emitter = Emitter("Bursts: [4], Duration: 0.1, Lifetime: 1");
    // The duration of 0.1 is long over here, but the four particles live for 1 second, and the
    // emitter counts as playing until they end.
    RunSeconds(0.9f);
    EXPECT_TRUE(emitter.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(emitter.IsPlaying());

    // These two must not outlive the deactivation: the count of 4 below is the burst played
    // afresh, where leftovers would make it 6.
    emitter.Emit(2);
    emitter.Self().SetActive(false);
    emitter.Self().SetActive(true);
    RunFrames();
    EXPECT_EQ(emitter.LiveCount(), 4);
}

TEST_F(Particles, AParticleWrittenOffEndsInTheNextFrameAndItsNeighboursLiveOn) {
    ParticleEmitter& emitter = Emitter("Bursts: [3], Duration: 0.1, Lifetime: 5");
    RunFrames();
    ASSERT_EQ(emitter.LiveCount(), 3);
    const float last = emitter.Remaining()[2];
    emitter.Remaining()[1] = 0;
    RunFrames();
    ASSERT_EQ(emitter.LiveCount(), 2);
    // After the middle one is removed, index 1 holds a survivor. It is a frame older than before
    // but still has more than 4 of its 5 seconds, so it neither froze nor was cut short.
    EXPECT_LT(emitter.Remaining()[1], last);
    EXPECT_GT(emitter.Remaining()[1], 4);
}

TEST_F(Particles, WorldParticlesStayBehindAndLocalOnesFollow) {
    for (const auto& [space, expectedX] : {std::pair{"World", 0.f}, {"Local", 3.f}}) {
        ParticleEmitter& emitter = Emitter(fmt::format("Bursts: [1], Speed: 2, Space: {}", space), "scale: 100");
        RunFrames(30);
        // No frame runs after this move, so the x that WorldPosition returns shows the space
        // alone: 0 in the world, 3 when following. The z is speed 2 times scale 100 times 0.5
        // seconds, 100.
        emitter.Self().SetPosition({3, 0, 0});
        const Vec3 position = emitter.WorldPosition(emitter.Positions()[0]);
        EXPECT_NEAR(position.x, expectedX, 0.01f) << space;
        EXPECT_NEAR(position.z, 100, 0.1f) << space;
    }
}

TEST_F(Particles, AParticleGoesAsFarAsItsEmitterReckonsWhateverScalesIt) {
    for (const std::string_view space : {"World", "Local"}) {
        ParticleEmitter& variant =
            Emitter("Scale: 2, Reach: 1.5, PlayOnActivate: false",
                    fmt::format("scale: 3, children: {{Ray: {{components: {{ParticleEmitter: "
                                "{{Speed: 2, Lifetime: 5, Space: {}, PlayOnActivate: false}}}}}}}}",
                                space));
        ParticleEmitter& ray = variant.Self().Child(0).Require<ParticleEmitter>();
        ray.Emit(1);
        const Vec3 start = ray.WorldPosition(ray.Positions()[0]);
        RunSeconds(0.5f);
        const float travelled = Distance(start, ray.WorldPosition(ray.Positions()[0]));
        // The parent's Scale and Reach and its object's scale all bear on the child: speed 2 *
        // reach 1.5 * Scale 2 * object scale 3 * 0.5 seconds is 9.
        EXPECT_NEAR(ray.WorldTravel(2, 0.5f), 2 * 1.5f * 2 * 3 * 0.5f, 1e-4f) << space;
        EXPECT_NEAR(travelled, ray.WorldTravel(2, 0.5f), 0.1f) << space;
        Destroy(variant.Self());
    }
}

TEST_F(Particles, ATrailIsEvenAndATeleportLeavesNone) {
    ParticleEmitter& trail = Emitter("Loop: true, RatePerDistance: 10");
    // A first frame at the start gives the trail a place to measure from; the move of 1 unit then
    // lays ten particles 0.1 apart, the fifth at 0.5.
    RunFrames();
    trail.Self().SetPosition({1, 0, 0});
    RunFrames();
    ASSERT_EQ(trail.LiveCount(), 10);
    EXPECT_NEAR(trail.Positions()[4].x, 0.5f, 0.01f);

    trail.Self().SetPosition({300, 0, 0});
    RunFrames();
    EXPECT_EQ(trail.LiveCount(), 10);
}

TEST_F(Particles, AnOrnamentLetsOutNothingWhileNoFrameIsShownButKeepsToItsCourse) {
    ParticleEmitter& wake = Emitter("Loop: true, Ornamental: true, Rate: 60, Lifetime: 10");
    ParticleEmitter& splash =
        Emitter("Ornamental: true, Duration: 0.1, Lifetime: 10, Bursts: [{Count: 2, Cycles: 4, Interval: 0.25}]");
    const ParticleEmitter& plain = Emitter("Loop: true, Rate: 60, Lifetime: 10");
    // These 40 unseen frames last 0.67 seconds and use up the splash's cycles at 0, 0.25 and 0.5.
    // The one at 0.75 falls after frames are shown and gives its 2 particles.
    RunFrames(20);
    wake.Emit(3);
    RunFrames(20);
    EXPECT_EQ(wake.LiveCount(), 0) << "what it was given ends with the frame";
    EXPECT_EQ(splash.LiveCount(), 0);
    EXPECT_TRUE(wake.IsPlaying());
    EXPECT_TRUE(splash.IsPlaying());
    EXPECT_EQ(plain.LiveCount(), 40);

    Engine::SetFramesShown(true);
    RunFrames(30);
    // Thirty frames give 30, not 70: what was held back while unseen is not made up for.
    EXPECT_EQ(wake.LiveCount(), 30) << "it wakes when frames are shown";
    EXPECT_EQ(splash.LiveCount(), 2) << "only the last cycle is still to come";
    RunSeconds(11);
    EXPECT_FALSE(splash.IsAlive());
}

TEST_F(Particles, AFastParticleHitsTheNearestSolidColliderOfItsMaskAndReportsThePoint) {
    Ball("OtherLayer", {0, 0, 1}, 8);
    Ball("Trigger", {0, 0, 2}).IsTrigger = true;
    Ball("Far", {0, 0, 6});
    Ball("Near", {0, 0, 4});
    // Speed 600 is 10 units a frame, past all four balls at once, so the hit has to be found along
    // the path. Far was made before Near, so the order of making cannot give the right answer by
    // luck.
    const ParticleEmitter& gun = Gun("Bursts: [3], Speed: 600");
    RunFrames(5);

    EXPECT_EQ(Witness->Calls, 1);
    ASSERT_EQ(Witness->Hits.size(), 3u);
    EXPECT_EQ(Witness->Hits[0].first, "Near");
    EXPECT_LT(Distance(Witness->Hits[0].second, Vec3(0, 0, 3.5f)), 0.01f);
    EXPECT_EQ(gun.LiveCount(), 0);
}

TEST_F(Particles, ASurvivorBouncesOrPiercesAndHitsOnlyOnce) {
    Ball("Target", {0, 0, 1});
    for (const auto& [collision, speedAfter] : {std::pair{"Bounce: 0.5", -1.f}, {"Pierce: true", 2.f}}) {
        ParticleEmitter& gun =
            Gun(fmt::format("Bursts: [1], Speed: 2, Lifetime: 4, Collision: {{LifetimeLoss: 0.25, {}}}", collision));
        RunFrames(60);
        ASSERT_EQ(gun.LiveCount(), 1);
        EXPECT_EQ(Witness->Hits.size(), 1u) << collision;
        EXPECT_NEAR(gun.Velocities()[0].z, speedAfter, 0.01f) << collision;
        // The loss is a quarter of the whole lifetime: 4 seconds, less 1 for the hit and 1 for the
        // time flown, leaves 2.
        EXPECT_NEAR(gun.Remaining()[0], 2, 0.02f) << collision;
    }
}

TEST_F(Particles, AListenerMayPutTheEmitterAwayInTheMiddleOfItsHits) {
    Ball("Left", {-0.6f, 0, 0});
    Ball("Right", {0.6f, 0, 0});
    // Eight particles spread evenly over a disc reach both balls, so a second call would follow if
    // the first did not hide the emitter.
    Gun("Bursts: [8], Shape: {Kind: Disc, Even: true}, Speed: 30");
    Witness->HideOnHit = true;
    RunFrames(3);
    EXPECT_EQ(Witness->Calls, 1);
}

TEST_F(Particles, ATriggerReportsEachEntryOnceAndTheListenerCanEndTheParticle) {
    auto& water = SpawnWith<BoxCollider>();
    // The sheet is far thinner than one frame's fall, about 0.1 by the time the particles have
    // dropped 2 units, so an entry has to be noticed in passing.
    water.Size = {20, 0.001f, 20};
    ParticleEmitter& emitter = Emitter("Bursts: [5], Gravity: 1, Lifetime: 5", "position: [0, 2, 0]");
    emitter.Trigger = {.Enabled = true, .Colliders = {water}};
    RunSeconds(1);
    EXPECT_EQ(Witness->Entered, 5);
    EXPECT_EQ(emitter.LiveCount(), 0);
}

TEST_F(Particles, AVariantScalesAndTintsItsChildrenAndOnlyItsLayerDrawsThem) {
    ParticleEmitter& root = Emitter("Scale: 2, Tint: [1, 0, 0], PlayOnActivate: false",
                                    "children: {Flash: {components: {ParticleEmitter: {PlayOnActivate: false, "
                                    "Bursts: [2], Size: 1, Heat: [0]}}}}");
    root.EmitEffect(1, {.Position = Vec3(5, 0, 0)});
    // Clears the root's own particles and leaves the child's, so the two quads counted below are
    // the burst of Flash.
    root.Clear(Reaching::ThisOnly);

    QuadList quads;
    CollectQuads(QuadStage::Particles, {.Orthographic = true, .CullingMask = ~1u}, quads);
    EXPECT_TRUE(quads.Quads().empty());
    CollectQuads(QuadStage::Particles, {.Orthographic = true}, quads);
    ASSERT_EQ(quads.Quads().size(), 2u);
    // The child's size of 1 is doubled by the root's Scale, so the quad reaches 1 to each side of
    // x 5 and its first corner lies at 4.
    EXPECT_FLOAT_EQ(quads.Quads()[0][0].Position.x, 4);
    EXPECT_EQ(quads.Quads()[0][0].Tint, Color::Red);
}

TEST_F(Particles, ABirdLaysItsShadowOnTheSeaAwayFromTheSunWhileShadowsAreOn) {
    ParticleEmitter& gull = Emitter("Bursts: [1], Sprite: Gull, Align: Heading, Shadow: 1, Size: 0.5");
    gull.Self().SetPosition({0, 2, 0});
    RunFrames();
    const View view{.Orthographic = true};
    QuadList quads;
    CollectQuads(QuadStage::Particles, view, quads);
    ASSERT_EQ(quads.Quads().size(), 2u);
    // Corners 0 and 2 lie across from each other, so their mean is the middle of the quad.
    const auto centreOf = [](const Quad& quad) { return (quad[0].Position + quad[2].Position) / 2.f; };
    // The shadow's quad comes before the bird's, so that the bird is laid over it.
    const Vec3 shadow = centreOf(quads.Quads()[0]);
    const Vec3 bird = centreOf(quads.Quads()[1]);
    EXPECT_NEAR(shadow.y, 0, 0.01f);
    EXPECT_LT(Dot(WithY(shadow - bird, 0), SunLight::CurrentLighting().ToSun), -0.5f);
    EXPECT_LT(quads.Quads()[0][0].Tint.B, 0.5f);

    Quality::SetShadows(false);
    quads.Clear();
    CollectQuads(QuadStage::Particles, view, quads);
    EXPECT_EQ(quads.Quads().size(), 1u);
}

} // namespace skerrow
