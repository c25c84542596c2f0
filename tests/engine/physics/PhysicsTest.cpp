/*
 * Builds small scenes of bodies, colliders and joints, steps the engine and checks positions,
 * contact reports and query results against numbers worked out by hand or by brute force. Make()
 * spawns an object from a component text, Boat() and Shot() are its usual forms, and Sail() steers
 * a body frame by frame. Lookout writes down the contacts its object hears of, and Take() hands
 * them over and empties the list, so a check sees what came since the last one. A default frame is
 * one physics step of 1/60 second. Loops that build a new scene per case destroy the old objects
 * or place the new ones out of their reach.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"

#include <functional>

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the contacts of its object, all but the stays by name.
class Lookout : public Component {
    REFLECTED(Lookout);

public:
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    int Stays = 0;
    // Taken from the stays rather than the enter, so it describes the contact as it is once the
    // body has come to rest.
    ContactPoint LastContact{};
    Callback<Collider&> OnEntered;

    void OnTriggerEnter(Collider& other) override {
        // The name is written down before the callback runs, because the callback may destroy the
        // object that `other` belongs to.
        Heard.push_back("enter " + other.Self().Name);
        OnEntered(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.Self().Name); }
    void OnCollisionEnter(const Collision& collision) override {
        Heard.push_back("hit " + collision.Other.Self().Name);
    }
    void OnCollisionStay(const Collision& collision) override { LastContact = collision.Contacts.front(); }

private:
    std::vector<std::string> Heard;
};

REFLECT(Lookout, Component);

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& Make(std::string_view name, Vec3 at, std::string_view components) {
        SceneObject& object = Spawn(fmt::format("{{name: {}, components: {{{}}}}}", name, components));
        // The object is spawned first and moved afterwards. No step runs in between, so it meets
        // nothing at the place where it was spawned.
        object.SetPosition(at);
        return object;
    }

    // A boat slides in the horizontal plane and turns about the vertical only. Its capsule lies
    // along z with its ends 0.5 from the centre and its sides 0.2, the numbers behind most
    // stopping places below.
    static Body& Boat(Vec3 at, std::string_view more = "") {
        return Make("Boat", at,
                    fmt::format("Body: {{Frozen: [Y, Pitch, Roll]}}, CapsuleCollider: {{Radius: 0.2, Height: 1}}, {}",
                                more))
            .Require<Body>();
    }

    static SceneObject& Shot(std::string_view name, Vec3 at) {
        return Make(name, at, "Body: {IsKinematic: true}, SphereCollider: {IsTrigger: true}, Lookout: {}");
    }

    // Heading and velocity are set anew before each frame, since contacts, friction and joints
    // change both during the step. The body is thus pushed on steadily, however it is held back.
    static void Sail(Body& boat, float heading, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            boat.Self().SetEuler({0, heading, 0});
            boat.Velocity = boat.Self().Forward() * speed;
            RunFrames();
        }
    }
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
    // The bound is inclusive. A position that is not a number fails, as no comparison with it is
    // true.
    return Distance(arg, expected) <= tolerance;
}

TEST_F(PhysicsTest, ABoatDrivenAtLandStopsAndReportsWhere) {
    Make("Land", {0, 0, 5}, "BoxCollider: {Size: [40, 4, 4]}");
    // The speed also serves as the x position, so the second boat runs at the wall 10.5 units from
    // the first, which is still lying there.
    for (const float speed : {1.5f, 12.f}) {
        Body& boat = Boat({speed, 0, 0}, "Lookout: {}");
        Sail(boat, 0, speed, 300);

        // The land's near face is at 5 - 2 = 3, and the boat's nose is 0.5 ahead of its centre, so
        // it rests at 2.5. The contact lies on the face, at 3.
        EXPECT_THAT(boat.Self().Position(), IsNear(Vec3(speed, 0, 2.5f), 0.03f));
        auto& lookout = boat.Self().Require<Lookout>();
        // One entry after 300 frames of pushing: a contact that holds is not reported as a new
        // hit, even for the boat that comes in at 0.2 a frame.
        EXPECT_THAT(lookout.Take(), ElementsAre("hit Land"));
        EXPECT_THAT(lookout.LastContact.Point, IsNear(Vec3(speed, 0, 3), 0.03f));
        EXPECT_THAT(lookout.LastContact.Normal, IsNear(Vec3(0, 0, -1), 0.01f));
    }
}

TEST_F(PhysicsTest, ABoatMeetingTheShoreAtAnAngleSlidesAlongIt) {
    // Ten boxes side by side make a shore with a seam every 4 units. Its face is at z 1, and the
    // boat must not catch on the seams as it slides.
    for (int i = 0; i < 10; ++i)
        Make("Land", {i * 4, 0, 3}, "BoxCollider: {Size: 4}");
    Body& boat = Boat({0, 0, 0});
    boat.Self().Require<CapsuleCollider>().Height = 2;
    Sail(boat, 45, 6, 240);

    EXPECT_NEAR(boat.Self().Require<Collider>().WorldBounds().Max.z, 1, 0.05f);
    // Along the shore the speed is 6 * sin 45, about 4.2, so four seconds give at most 17. Passing
    // 12 leaves room for friction but not for a stop at a seam.
    EXPECT_GT(boat.Self().Position().x, 12);
    EXPECT_EQ(boat.Self().Position().y, 0);
}

TEST_F(PhysicsTest, ANewFrictionHoldsFromTheNextStepEvenOnLandThatNeverMoves) {
    Collider& land = Make("Land", {0, 0, 3}, "BoxCollider: {Size: [400, 4, 4]}").Require<Collider>();
    Body& boat = Boat({0, 0, 0});
    land.Friction = boat.Self().Require<Collider>().Friction = 1;
    const auto slide = [&] {
        const float start = boat.Self().Position().x;
        Sail(boat, 45, 6, 60);
        return boat.Self().Position().x - start;
    };
    // The first run is thrown away because it includes the way to the wall; the second measures a
    // boat that has been in contact throughout.
    slide();
    const float gripped = slide();
    // Changed while the boat lies against the land, so the contact that already exists has to take
    // the new value. The next run is again left out of the measure.
    land.Friction = 0;
    slide();
    EXPECT_GT(slide(), gripped + 2);
}

TEST_F(PhysicsTest, DragGravityAndImpulsesFollowTheirFormulas) {
    auto& body = Make("Crate", {}, "Body: {Mass: 2, Drag: 3, UseGravity: true}").Require<Body>();
    body.AddImpulse({4, 0, 0});
    body.AddForce({0, 0, 120});
    RunFrames();
    // The impulse gives 4 / 2 = 2 in x, and the force 120 / 2 / 60 = 1 in z. Drag then divides the
    // whole, gravity's share included, by 1 + 3 / 60 = 1.05.
    EXPECT_THAT(body.Velocity, IsNear(Vec3(2, -9.81f / 60, 1) / 1.05f, 1e-4f));
    RunFrames();
    // The force lasted for one step: with nothing added, the second step merely divides by 1.05
    // again.
    EXPECT_NEAR(body.Velocity.z, 1 / Square(1.05f), 1e-4f);

    Body& boat = Boat({10, 0, 0});
    // The push to the right is applied 0.5 ahead of the centre and 1 above it. The first offset
    // turns the bow to the right; the second would make the boat roll if that were not frozen.
    boat.AddImpulseAt({0.1f, 0, 0}, {10, 1, 0.5f});
    RunFrames(10);
    EXPECT_GT(boat.Self().Forward().x, 0.05f);
    EXPECT_THAT(boat.Self().Up(), IsNear(Axis::Up, 1e-5f));
}

TEST_F(PhysicsTest, AKinematicBodyWaitsWithItsVelocity) {
    Body& boat = Boat({0, 0, 0});
    boat.Velocity = {1, 0, 0};
    boat.IsKinematic = true;
    boat.AddImpulse({5, 0, 0});
    RunFrames(30);
    EXPECT_EQ(boat.Self().Position(), Vec3(0));

    boat.IsKinematic = false;
    RunFrames(30);
    // At speed 1 half a second gives 0.5. The impulse given while kinematic is dropped, not saved
    // up, or the boat would have gone farther.
    EXPECT_NEAR(boat.Self().Position().x, 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, TriggersEnterStayAndExitWhateverTheyMeet) {
    for (const char* other : {"SphereCollider: {IsTrigger: true}", "BoxCollider: {}", "CapsuleCollider: {}",
                              "Body: {IsKinematic: true}, BoxCollider: {IsTrigger: true}"}) {
        SCOPED_TRACE(other);
        SceneObject& buoy = Make("Buoy", {}, fmt::format("Lookout: {{}}, {}", other));
        SceneObject& shot = Shot("Shot", {1.1f, 0, 0});
        // Both shapes reach 0.5, so they touch below a distance of 1: apart at 1.1, entered at
        // 0.9, still inside at 0 and -0.9, and left at -1.1.
        for (const float x : {1.1f, 0.9f, 0.f, -0.9f, -1.1f, -2.f}) {
            shot.SetPosition({x, 0, 0});
            RunFrames();
        }
        EXPECT_THAT(shot.Require<Lookout>().Take(), ElementsAre("enter Buoy", "exit Buoy"));
        EXPECT_THAT(buoy.Require<Lookout>().Take(), ElementsAre("enter Shot", "exit Shot"));
        // The frame of the enter does not count as a stay, which leaves the frames at 0 and -0.9.
        EXPECT_EQ(shot.Require<Lookout>().Stays, 2);
        DestroyNow(buoy);
        DestroyNow(shot);
    }
}

// The matrix is one-sided in content: the collectable lists who may take it, the enemy lists nobody.
TEST_F(PhysicsTest, ATriggerHearsOnlyLayersThatBothMeet) {
    struct Case {
        const char* Trigger;
        const char* Other;
        bool IsHeard;
    };
    // Enemy and Collectable are tried in both orders, so that neither the trigger's own list nor
    // the other's is enough by itself to let a report through.
    for (const auto& [trigger, other, isHeard] :
         {Case{"PlayerSensor", "Player", true}, Case{"PlayerSensor", "Enemy", false},
          Case{"Enemy", "Collectable", false}, Case{"Collectable", "Enemy", false},
          Case{"Player", "Collectable", true}}) {
        SCOPED_TRACE(fmt::format("{} and {}", trigger, other));
        SceneObject& shot = Shot("Shot", {});
        shot.SetLayer(LayerNamed(trigger));
        SceneObject& boat = Boat({0.5f, 0, 0}).Self();
        // The boat overlaps the shot from the start, so silence can come from the layers alone.
        boat.SetLayer(LayerNamed(other));
        RunFrames(2);
        EXPECT_EQ(shot.Require<Lookout>().Take(),
                  isHeard ? std::vector<std::string>{"enter Boat"} : std::vector<std::string>{});
        DestroyNow(shot);
        DestroyNow(boat);
    }
}

TEST_F(PhysicsTest, ChangesToAColliderOverAnOverlapAreNoticed) {
    auto& lookout = Shot("Shot", {}).Require<Lookout>();
    auto& buoy = Make("Buoy", {0.8f, 0, 0}, "SphereCollider: {Enabled: false}").Require<SphereCollider>();
    auto& shot = lookout.Self().Require<Collider>();
    // Makes one change, runs one frame and returns what the shot's lookout heard in it. The checks
    // below build on each other, each starting from the state the last one left, so their order
    // matters.
    const auto after = [&](auto change) {
        change();
        RunFrames();
        return lookout.Take();
    };
    const auto entered = ElementsAre("enter Buoy");
    const auto left = ElementsAre("exit Buoy");

    EXPECT_THAT(after([] {}), IsEmpty());
    EXPECT_THAT(after([&] { buoy.SetEnabled(true); }), entered);
    // Off and on within one frame begins a new life for the collider: a second enter is heard, and
    // no exit for the overlap before it.
    EXPECT_THAT(after([&] { buoy.SetEnabled(false), buoy.SetEnabled(true); }), entered);
    // The centres are 0.8 apart. Radii of 0.5 and 0.1 reach only 0.6, so the pair parts; scaling
    // the buoy by 5 brings it back to 0.5 and they meet again.
    EXPECT_THAT(after([&] { buoy.Radius = 0.1f; }), left);
    EXPECT_THAT(after([&] { buoy.Self().SetLocalScale(Vec3(5)); }), entered);
    EXPECT_THAT(after([&] { buoy.Self().SetLayer(LayerNamed("NotRendered")); }), left);
    EXPECT_THAT(after([&] { buoy.Self().SetLayer(0); }), entered);
    EXPECT_THAT(after([&] { shot.Self().SetLayer(LayerNamed("NotRendered")); }), left);
    EXPECT_THAT(after([&] { shot.Self().SetLayer(0); }), entered);
    EXPECT_THAT(after([&] { Physics::IgnoreCollision(buoy, shot); }), left);
    // Undone with the two colliders in the other order, since the ignoring belongs to the pair and
    // not to one side.
    EXPECT_THAT(after([&] { Physics::IgnoreCollision(shot, buoy, false); }), entered);
    // Under the shot, the buoy becomes part of the shot's body, and a body does not meet itself.
    // The lookout then hears for both colliders, so the one parting is told from both sides.
    EXPECT_THAT(after([&] { buoy.Self().SetParent(&shot.Self()); }), ElementsAre("exit Buoy", "exit Shot"));
    EXPECT_THAT(after([&] { buoy.Self().SetParent(nullptr); }), entered);
    // With neither collider a trigger, a kinematic body and a fixed collider have nothing to
    // report, so the overlap ends until the buoy becomes a trigger.
    EXPECT_THAT(after([&] { shot.IsTrigger = false; }), left);
    EXPECT_THAT(after([&] { buoy.IsTrigger = true; }), entered);
    // A collider enabled again goes on ignoring; what it had overlapped in its last life is gone without a word.
    EXPECT_THAT(after([&] { buoy.SetEnabled(false), Physics::IgnoreCollision(buoy, shot), buoy.SetEnabled(true); }),
                IsEmpty());
    EXPECT_THAT(after([&] { Physics::IgnoreCollision(shot, buoy, false); }), entered);
    EXPECT_THAT(after([&] { buoy.Self().SetActive(false); }), IsEmpty());
}

TEST_F(PhysicsTest, AChildColliderStopsItsBodyAndBothObjectsHear) {
    Make("Land", {0, 0, 5}, "BoxCollider: {Size: 4}");
    SceneObject& ship = Spawn(R"(
components: {Body: {Frozen: [Y, Pitch, Yaw, Roll]}, Lookout: {}}
children:
  Ram: {position: [0, 0, 1], components: {SphereCollider: {}, Lookout: {}}})");
    Sail(ship.Require<Body>(), 0, 2, 90);
    // The ram sits 1 ahead of the ship and reaches 0.5 farther, so the ship stops 1.5 short of the
    // face at 3.
    EXPECT_NEAR(ship.Position().z, 1.5f, 0.02f);
    EXPECT_THAT(ship.Require<Lookout>().Take(), ElementsAre("hit Land"));
    EXPECT_THAT(ship.Child(0).Require<Lookout>().Take(), ElementsAre("hit Land"));

    // Scaled to nothing, the ram still collides as a point 1 ahead of the ship. It stops the ship
    // at 2, where 0.75 of free sailing would have taken it to 2.25.
    ship.Child(0).SetLocalScale(Vec3(0));
    Sail(ship.Require<Body>(), 0, 0.5f, 90);
    EXPECT_NEAR(ship.Position().z, 2, 0.05f);
}

// A pair found when the shapes were one size or kind must meet by what they are now: a capsule as short as a ball,
// lengthened, needs another contact test than two balls do.
TEST_F(PhysicsTest, AColliderResizedBesideABodyPushesItByItsNewShape) {
    struct Case {
        const char* Fixed;
        Vec3 Ball;
        std::function<void(SceneObject&)> Change;
        Vec3 PushedTo;
    };
    // In each case the ball starts close by but clear of the fixed shape. With radii 0.5 and 0.25
    // it touches at 0.75 and lies at 0.8; a radius of 0.7 then pushes it out to 0.95. The
    // lengthened capsule runs past the ball's x, so it pushes straight along z, to 0.75.
    const Case cases[] = {
        {"SphereCollider: {Radius: 0.5}",
         {0.8f, 0, 0},
         [](SceneObject& o) { o.Require<SphereCollider>().Radius = 0.7f; },
         {0.95f, 0, 0}},
        {"CapsuleCollider: {Radius: 0.5, Height: 1, Axis: X}",
         {0.78f, 0, 0.3f},
         [](SceneObject& o) { o.Require<CapsuleCollider>().Height = 4; },
         {0.78f, 0, 0.75f}},
        {"BoxCollider: {Size: 1}", {0.8f, 0, 0}, [](SceneObject& o) { o.SetLocalScale({1.4f, 1, 1}); }, {0.95f, 0, 0}},
    };
    for (const Case& test : cases) {
        SceneObject& fixed = Make("Fixed", {}, test.Fixed);
        Body& ball = Make("Ball", test.Ball, "Body: {Frozen: [Y, Pitch, Yaw, Roll]}, SphereCollider: {Radius: 0.25}")
                         .Require<Body>();
        RunFrames(2);
        // The ball must not have moved yet: a push at this point would mean that the shapes
        // touched before the change.
        EXPECT_THAT(ball.Self().Position(), IsNear(test.Ball, 1e-4f)) << test.Fixed;

        test.Change(fixed);
        RunFrames(30);
        EXPECT_THAT(ball.Self().Position(), IsNear(test.PushedTo, 0.02f)) << test.Fixed;
        DestroyNow(fixed);
        DestroyNow(ball.Self());
    }
}

// The parent's move carries its child, so the child's own move is laid on after it, also once it has changed parents.
TEST_F(PhysicsTest, ABodyUnderAnotherMovesByItsOwnVelocityOnly) {
    Body& rider = Make("Rider", {0, 0, 0}, "Body: {}").Require<Body>();
    Body& raft = Make("Raft", {5, 0, 0}, "Body: {}").Require<Body>();
    // Free, then riding on the raft, then free again. The casts give the list a single pointer
    // type.
    for (SceneObject* parent : {static_cast<SceneObject*>(nullptr), &raft.Self(), static_cast<SceneObject*>(nullptr)}) {
        rider.Self().SetParent(parent);
        const Vec3 start = rider.Self().Position();
        raft.Velocity = {0, 0, 60};
        rider.Velocity = {60, 0, 0};
        RunFrames();
        // Each body goes 1 unit in the frame, the raft along z and the rider along x. The rider's
        // place in the world must change by its own unit alone, without the raft's.
        EXPECT_THAT(rider.Self().Position(), IsNear(start + Vec3(1, 0, 0), 1e-4f));
    }
}

TEST_F(PhysicsTest, NothingIsToldToOrAboutWhatAListenerHasRemoved) {
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& shot) { shot.SetActive(false); }, [](SceneObject& shot) { Destroy(shot); },
        [](SceneObject& shot) { DestroyNow(shot); },
        [](SceneObject& shot) { shot.SetActive(false), shot.SetActive(true); }};
    float x = 0;
    for (const auto& remove : removals) {
        x += 10;
        // Held rather than referenced, because two of the removals destroy the shot and its notes
        // are read after that.
        const Held<Lookout> shot = Shot("Shot", {x, 0, 0}).Get<Lookout>();
        auto& first = Make("First", {x, 0, 0}, "SphereCollider: {}, Lookout: {}").Require<Lookout>();
        auto& second = Make("Second", {x, 0, 0}, "SphereCollider: {}, Lookout: {}").Require<Lookout>();
        first.OnEntered = {Owner(), [&](Collider& other) { remove(other.Self()); }};
        RunFrames();
        first.OnEntered = nullptr;
        // The shot hears of First, and First then removes it. From there on neither the shot nor
        // Second may be told of the other, though all three overlapped in the same step.
        EXPECT_THAT(shot->Take(), ElementsAre("enter First"));
        EXPECT_THAT(second.Take(), IsEmpty());
    }
}

TEST_F(PhysicsTest, QueriesSeeWhatWasMadeOrMovedThisFrame) {
    Body& boat = Boat({0, 0, 0});
    Collider* hull = boat.Self().Get<Collider>();
    // No frame is run in this test, so the queries themselves have to take in new, moved and
    // disabled colliders.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(hull));

    SceneObject& dock = SceneObject::Create("Dock");
    // Moving the dock moves the boat without touching its body, so the change has to reach the
    // collider through the parent.
    boat.Self().SetParent(&dock);
    dock.SetPosition({50, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
    // The query capsule passes at z 0.55 with radius 0.1, so it dips just 0.05 into the nose of
    // the boat at 0.5. A stale or roughly kept shape would be missed.
    EXPECT_THAT(Physics::OverlapCapsule({40, 0, 0.55f}, {60, 0, 0.55f}, 0.1f), ElementsAre(hull));

    hull->SetEnabled(false);
    EXPECT_THAT(Physics::OverlapSphere({50, 0, 0}, 1), IsEmpty());
    // A disabled collider is hidden from queries but still answers for its own shape, at the place
    // it was moved to.
    EXPECT_THAT(hull->ClosestPoint({50, 0, 9}), IsNear(Vec3(50, 0, 0.5f), 1e-4f));
    EXPECT_THAT(hull->WorldBounds().Size(), IsNear(Vec3(0.4f, 0.4f, 1), 1e-4f));
}

TEST_F(PhysicsTest, CastsFindTheSurfaceOfEachShape) {
    const std::pair<const char*, float> shapes[] = {{"SphereCollider: {Radius: 2}", 2},
                                                    {"CapsuleCollider: {Radius: 0.5, Height: 6}", 3},
                                                    {"CapsuleCollider: {Radius: 0.5, Height: 6, Axis: X}", 0.5f},
                                                    {"BoxCollider: {Size: [1, 1, 3]}", 1.5f}};
    for (const auto& [shape, reach] : shapes) {
        SCOPED_TRACE(shape);
        SceneObject& target = Make("Target", {10, 0, 0}, shape);
        // Turned by 90 degrees, each shape shows its z side to the cast. The capsule of height 6
        // reaches 3 towards it, while the one along X now lies across and reaches only its radius
        // of 0.5.
        target.SetEuler({0, 90, 0});
        // Two units long on purpose: distances must come back in world units, not in multiples of
        // the direction.
        const Vec3 along{2, 0, 0};
        const std::pair<std::optional<CastHit>, float> casts[] = {
            {Physics::CastRay({}, along, INFINITY), 0},
            {Physics::CastSphere({}, 0.25f, along, 20), 0.25f},
            {Physics::CastCapsule({0, 0, 0}, {1, 0, 0}, 0.25f, along, 20), 1.25f}};
        // The lead is how far the cast shape reaches ahead of its start: 0.25 for the sphere, 1 +
        // 0.25 for the capsule. Against the ball of radius 2 the capsule travels 10 - 2 - 1.25 =
        // 6.75.
        for (const auto& [hit, lead] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->Distance, 10 - reach - lead, 1e-3f);
            EXPECT_THAT(hit->Point, IsNear(Vec3(10 - reach, 0, 0), 1e-2f));
            EXPECT_THAT(hit->Normal, IsNear(Vec3(-1, 0, 0), 1e-2f));
        }
        EXPECT_FALSE(Physics::CastRay({}, along, 9.9f - reach));
        // A ray that starts inside a shape does not hit it, whereas a sphere that starts there
        // reports a hit at distance 0.
        EXPECT_FALSE(Physics::CastRay({10, 0, 0}, along, 20));
        EXPECT_EQ(Physics::CastSphere({10, 0, 0}, 0.25f, along, 20).value().Distance, 0);
        DestroyNow(target);
    }
}

TEST_F(PhysicsTest, AGrazingRayFindsTheSeaFarFromTheOrigin) {
    Make("Sea", {700, -0.5f, -300}, "BoxCollider: {Size: [9000, 1, 9000], IsTrigger: true}");
    const auto hit = Physics::CastRay({1000, 5, 1000}, {30, -1, 40}, INFINITY);
    ASSERT_TRUE(hit);
    // The sea's surface is at -0.5 + 0.5 = 0. The ray drops 1 for every 30 and 40 it goes
    // sideways, so from height 5 it lands at 1000 + 150 and 1000 + 200.
    EXPECT_THAT(hit->Point, IsNear(Vec3(1150, 0, 1200), 0.2f));
    EXPECT_EQ(hit->Normal, Axis::Up);
}

TEST_F(PhysicsTest, CastsAreFilteredSortedAndCapped) {
    // Made out of order along the ray, so the sorting is put to the test. A limit of 2 must keep
    // the nearest two, not the first two made or found.
    Make("Far", {9, 0, 0}, "BoxCollider: {}");
    Make("Near", {3, 0, 0}, "BoxCollider: {IsTrigger: true}");
    Make("Middle", {6, 0, 0}, "BoxCollider: {}").SetLayer(31);
    const auto names = [](LayerMask mask, int limit, Triggers triggers) {
        std::vector<std::string> found;
        for (const CastHit& hit : Physics::CastRayAll({}, Axis::Right, 20, mask, limit, triggers))
            found.push_back(hit.Collider->Self().Name);
        return found;
    };
    EXPECT_THAT(names(AllLayers, 2, Triggers::Include), ElementsAre("Near", "Middle"));
    EXPECT_THAT(names(AllLayers, 9, Triggers::Ignore), ElementsAre("Middle", "Far"));
    EXPECT_THAT(names(LayerMask::Of(31), 9, Triggers::Include), ElementsAre("Middle"));
}

// Queries search layer by layer; what they find must be what the shapes on the asked layers really meet, also after
// bodies have moved, colliders have come and gone and objects have changed layer.
TEST_F(PhysicsTest, QueriesFindExactlyWhatTheShapesOnTheAskedLayersMeet) {
    RandomStream dice(11);
    constexpr std::array layers{0, 8, 9, 31};
    const std::array<LayerMask, 4> masks{LayerMask::Of(8), LayerMask::Of(9, 31), LayerMask::Of(0, 8, 9), AllLayers};
    const auto anyLayer = [&] { return layers[dice.Int(0, CountOf(layers))]; };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 60; ++i) {
        const Vec3 at = WithY(dice.InsideSphere() * 12.f, 0);
        // Odd numbers are boats that move, and the even ones take turns as solid balls and trigger
        // boxes. All lie at height 0, so that they are crowded enough to be found often.
        SceneObject& object = i % 2   ? Boat(at).Self()
                              : i % 4 ? Make("Rock", at, "SphereCollider: {Radius: 0.8}")
                                      : Make("Reef", at, "BoxCollider: {Size: [3, 1, 0.5], IsTrigger: true}");
        object.SetLayer(anyLayer());
        colliders.push_back(object.Get<Collider>());
    }
    // Queries promise no order by identity, so both sides are sorted by InstanceId before they are
    // compared.
    const auto sorted = [](const auto& found) {
        std::vector<Collider*> colliders(found.begin(), found.end());
        std::ranges::sort(colliders, {}, &Collider::InstanceId);
        return colliders;
    };
    // The answer by brute force: it walks all the colliders and tests their present shapes one by
    // one, using none of the queries under test.
    const auto meeting = [&](LayerMask mask, auto meets) {
        std::vector<Collider*> found;
        for (Collider* collider : colliders)
            if (collider->IsEnabled() && collider->Self().IsActive() && mask.Has(collider->Self().Layer()) &&
                meets(collider->WorldVolume()))
                found.push_back(collider);
        return sorted(found);
    };
    for (int round = 0; round < 8; ++round) {
        for (Collider* collider : colliders)
            if (Body* body = collider->Self().Get<Body>())
                body->Velocity = WithY(dice.InsideSphere() * 6.f, 0);
        for (int change = 0; change < 6; ++change) {
            // Two separate draws: the collider that changes layer is usually not the one switched
            // on or off.
            colliders[dice.Int(0, CountOf(colliders))]->Self().SetLayer(anyLayer());
            colliders[dice.Int(0, CountOf(colliders))]->SetEnabled(dice.Value() < 0.7f);
        }
        RunFrames(10);
        for (int query = 0; query < 20; ++query) {
            // Moved since the step, some to another layer, and some more than once before a query of their layer.
            SceneObject& moved = colliders[dice.Int(0, CountOf(colliders))]->Self();
            moved.SetPosition(WithY(dice.InsideSphere() * 12.f, 0));
            if (query % 3 == 0)
                moved.SetLayer(anyLayer());
            const Vec3 center = WithY(dice.InsideSphere() * 12.f, 0);
            const Vec3 heading = WithY(dice.InsideSphere(), 0);
            const float radius = dice.Float(0.5f, 5), reach = dice.Float(1, 30);
            for (const LayerMask mask : masks) {
                SCOPED_TRACE(fmt::format("round {} query {} mask {:x}", round, query, mask.Bits));
                EXPECT_EQ(sorted(Physics::OverlapSphere(center, radius, mask)), meeting(mask, [&](const Volume& shape) {
                              return Volume::Sphere(center, radius).Overlaps(shape);
                          }));
                std::vector<Collider*> cast;
                for (const CastHit& hit : Physics::CastRayAll(center, heading, reach, mask))
                    cast.push_back(hit.Collider);
                EXPECT_EQ(sorted(cast), meeting(mask, [&](const Volume& shape) {
                              // A ray is checked as a sphere of radius 0. Sweep gets a unit
                              // direction here, while CastRayAll is given the heading at its raw
                              // length.
                              return Sweep(Volume::Sphere(center, 0), Normalized(heading), reach, shape).has_value();
                          }));
            }
        }
    }
}

TEST_F(PhysicsTest, TurnedBoxesOverlapOnlyWhereTheyReallyDo) {
    // The last argument is the half size. Turned by 45 degrees, the box has its tip at 1.41 on x,
    // so it meets a box that begins at 1.3. Along the diagonal its side lies where x + z is 1.41,
    // and the other box's corner at (0.8, 0.8) stays clear, though their upright bounds overlap.
    const Volume diamond = Volume::Box({}, FromEuler(0, 45, 0), Vec3(1));
    EXPECT_TRUE(diamond.Overlaps(Volume::Box({1.8f, 0, 0}, {}, Vec3(0.5f))));
    EXPECT_FALSE(diamond.Overlaps(Volume::Box({1.3f, 0, 1.3f}, {}, Vec3(0.5f))));
}

TEST_F(PhysicsTest, AChainIsTowedAndSurvivesATeleport) {
    Body& ship = Boat({0, 0, 0});
    std::vector<Body*> chain{&ship};
    for (const float z : {-1.5f, -3.f, -4.5f})
        chain.push_back(&Boat({0, 0, z}));
    // Tied from the tail, so that the links are not met in the order they pull.
    for (std::size_t i = 3; i > 0; --i) {
        auto& joint = chain[i]->Self().Add<SixAxisJoint>();
        // One unit ahead of the follower's centre, that is, midway between its nose and the stern
        // of the boat before it, as they lie 1.5 apart.
        joint.Anchor = {0, 0, 1};
        joint.ConnectedBody = chain[i - 1];
    }
    const auto expectTogether = [&] {
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const auto& joint = chain[i]->Self().Require<Joint>();
            EXPECT_THAT(joint.WorldAnchor(), IsNear(joint.WorldConnectedAnchor(), 0.05f));
            // The ship sails at 2, so a speed of 3 or more would mean that a link had been flung
            // by its joint.
            EXPECT_LT(Length(chain[i]->Velocity), 3);
        }
    };
    Sail(ship, 0, 2, 60);
    Sail(ship, 40, 2, 120);
    expectTogether();
    EXPECT_GT(ship.Self().Position().z, 4);

    // After a jump of 500 a single frame has to bring the whole chain along, without turning the
    // distance into speed.
    ship.Self().Move({-500, 0, 0});
    Sail(ship, 40, 2, 1);
    expectTogether();

    DestroyNow(ship.Self());
    RunFrames(2);
    // With the ship gone, the rest must stay where they were towed, not be drawn back to where the
    // joint was first made.
    EXPECT_LT(chain[1]->Self().Position().x, -400);
}

TEST_F(PhysicsTest, ARopeHoldsAtItsLengthInAnyDirectionUntilItBreaks) {
    Body& boat = Boat({0, 0, 0}, "SixAxisJoint: {X: Limited, Y: Limited, Z: Limited, LinearLimit: 2, BreakForce: 999}");
    Sail(boat, 45, 3, 120);
    // With no body connected, the rope is tied to the world at the origin. Limits kept for each
    // axis apart would let a boat sailing at 45 degrees out to 2.83; the rope stops it at 2 all
    // round.
    EXPECT_NEAR(Length(boat.Self().Position()), 2, 0.01f);

    Sail(boat, 45, 30, 2);
    // Ten times the speed overloads the joint, which then removes itself from the object.
    EXPECT_EQ(boat.Self().Get<Joint>(), nullptr);
}

TEST_F(PhysicsTest, AStiffSpringDrawsBodiesTogetherByTheirMassScales) {
    Body& source = Boat({0, 0, 0});
    // Without the automatic anchor, the spring draws the two centres together instead of keeping
    // the 8 units they start with. MassScale 3 makes the boat that holds the joint give way three
    // times as far: 6 against 2, so they meet at 2.
    Body& target = Boat({8, 0, 0}, "SpringJoint: {Spring: 5000, Damper: 50, AutoConnectedAnchor: false, MassScale: 3}");
    target.Self().Require<Joint>().ConnectedBody = source;
    RunSeconds(2);
    // Both end on the same spot, so bodies joined in this way do not push each other apart.
    EXPECT_THAT(source.Self().Position(), IsNear(Vec3(2, 0, 0), 0.05f));
    EXPECT_THAT(target.Self().Position(), IsNear(Vec3(2, 0, 0), 0.05f));
}

TEST_F(PhysicsTest, AHingeMotorTurnsAtItsSpeedUpToTheLimit) {
    auto& hinge = Make("Wheel", {3, 1, 0},
                       "Body: {UseGravity: true}, HingeJoint: {Axis: [0, 0, 1], UseMotor: true, MotorSpeed: 200}")
                      .Require<HingeJoint>();
    RunFrames(120);
    // Two seconds at 200 degrees each make 400, a full turn and 40 more. The position must hold
    // although gravity pulls at the wheel.
    EXPECT_THAT(hinge.Self().Right(), IsNear(FromEuler(0, 0, 400) * Axis::Right, 0.02f));
    EXPECT_THAT(hinge.Self().Position(), IsNear(Vec3(3, 1, 0), 0.01f));

    hinge.UseLimits = true;
    hinge.MaxAngle = 90;
    hinge.MotorTorque = 5;
    RunFrames(60);
    // One more second at full speed would carry the wheel well past 90, so it is the limit that
    // holds it there against the motor.
    EXPECT_NEAR(hinge.Self().Euler().z, 90, 1);
}

TEST_F(PhysicsTest, ACrowdThatIsMeddledWithAtRandomPlaysOutTheSameTwice) {
    const auto play = [] {
        // Places, picks and tosses all come from this one seeded stream, so both runs make the
        // same changes in the same frames. A draw added anywhere shifts all those after it.
        RandomStream dice(3);
        Make("Land", {}, "BoxCollider: {Size: [2, 9, 2]}");
        std::vector<Body*> boats;
        for (int i = 0; i < 30; ++i)
            boats.push_back(&Boat(WithY(dice.InsideSphere() * 4.f, 0), i % 5 ? "Lookout: {}" : "SixAxisJoint: {}"));
        // A third of them join the crowd when they are next enabled.
        for (std::size_t i = 0; i < boats.size(); i += 3)
            boats[i]->Crowd = true;
        // Picks afresh at each call, so the lines below mostly meddle with different boats, and a
        // joint may even be given its own boat to hold on to.
        const auto any = [&]() -> SceneObject& { return boats[dice.Int(0, 30)]->Self(); };
        const auto toss = [&] { return dice.Value() < 0.7f; };
        for (int frame = 0; frame < 400; ++frame) {
            for (Body* boat : boats)
                boat->Velocity = -Normalized(boat->Self().Position());
            any().SetActive(toss());
            any().Require<Body>().SetEnabled(toss());
            any().Require<Body>().IsKinematic = !toss();
            any().Require<Collider>().IsTrigger = !toss();
            any().SetLocalScale(Vec3(toss() ? 1.f : 0.f));
            if (auto* joint = any().Get<Joint>())
                joint->ConnectedBody = any().Get<Body>();
            RunFrames();
        }
        std::vector<Vec3> places;
        for (Body* boat : boats)
            places.push_back(boat->Self().Position());
        // The places are copied out before this, as the reset ends the scene and leaves the second
        // run to start from an empty one.
        Engine::Reset();
        return places;
    };
    const std::vector<Vec3> first = play();
    // Catches a boat flung away or a position that is not a number, which two equal runs alone
    // would not show.
    EXPECT_THAT(first, testing::Each(IsNear(Vec3(0), 20.f)));
    // Compared exactly, without a tolerance: one differing bit in any step would grow over 400
    // frames.
    EXPECT_EQ(play(), first);
}

class CrowdBodies : public PhysicsTest {
protected:
    static Body& CrowdBoat(Vec3 at, float mass = 1) {
        return Make("Boat", at,
                    fmt::format("Body: {{Frozen: [Y, Pitch, Roll], Crowd: true, Mass: {}}}, "
                                "CapsuleCollider: {{Radius: 0.2, Height: 1}}, Lookout: {{}}",
                                mass))
            .Require<Body>();
    }

    /// The least distance between the keels of any two.
    static float Closest(const std::vector<Body*>& boats) {
        float closest = INFINITY;
        for (std::size_t i = 0; i < boats.size(); ++i)
            for (std::size_t j = i + 1; j < boats.size(); ++j)
                closest = std::min(closest, Distance(boats[i]->Self().Position(), boats[j]->Self().Position()));
        return closest;
    }
};

TEST_F(CrowdBodies, TwoOfTheCrowdStopAtArmsLengthUnheardAndTheLighterGivesWay) {
    struct Case {
        float leftMass, rightMass;
    };
    for (const Case test : {Case{1, 1}, Case{4, 1}}) {
        Body& left = CrowdBoat({-1, 0, 0}, test.leftMass);
        Body& right = CrowdBoat({1, 0, 0}, test.rightMass);
        for (int frame = 0; frame < 120; ++frame) {
            left.Velocity = {1, 0, 0};
            right.Velocity = {-1, 0, 0};
            RunFrames();
        }
        const float gap = right.Self().Position().x - left.Self().Position().x;
        // The capsules lie side by side along z, so they stop at twice the radius of 0.2.
        EXPECT_NEAR(gap, 0.4f, 0.03f) << test.leftMass;
        // Each pushes with the same speed, so where they meet tells which gave way.
        const float middle = (left.Self().Position().x + right.Self().Position().x) / 2;
        if (test.leftMass == test.rightMass)
            EXPECT_NEAR(middle, 0, 0.02f);
        else
            EXPECT_GT(middle, 0.2f);
        // Two members of the crowd keep apart without a contact being reported to either.
        EXPECT_THAT(left.Self().Require<Lookout>().Take(), IsEmpty());
        EXPECT_THAT(right.Self().Require<Lookout>().Take(), IsEmpty());
        // Destroy takes effect later, so a frame is run before the next pair is made in the same
        // place.
        Destroy(left.Self());
        Destroy(right.Self());
        RunFrames();
    }
}

// Keels crossed at two heights, which meet end to side, and two boxes, driven at each other.
TEST_F(CrowdBodies, KeelsAtTwoHeightsAndBoxesStillKeepApart) {
    struct Case {
        std::string_view left, right;
        float closest, farthest;
    };
    const std::string_view box = "BoxCollider: {Size: 0.4}";
    // The right keel points at the left one's side. Its end is rounded about a point 0.3 from its
    // centre, and with 0.1 between the heights the radii add up to 0.39 sideways, so they meet
    // about 0.69 apart.
    for (const Case test : {Case{"CapsuleCollider: {Radius: 0.2, Height: 1, Center: [0, 0.1, 0]}",
                                 "CapsuleCollider: {Radius: 0.2, Height: 1, Axis: X}", 0.65f, 0.75f},
                            Case{box, box, 0.35f, 0.45f}}) {
        const auto make = [&](float x, std::string_view collider) -> Body& {
            return Make("Boat", {x, 0, 0},
                        fmt::format("Body: {{Frozen: [Y, Pitch, Yaw, Roll], Crowd: true}}, {}", collider))
                .Require<Body>();
        };
        Body& left = make(-1, test.left);
        Body& right = make(1, test.right);
        for (int frame = 0; frame < 120; ++frame) {
            left.Velocity = {1, 0, 0};
            right.Velocity = {-1, 0, 0};
            RunFrames();
        }
        const float gap = right.Self().Position().x - left.Self().Position().x;
        EXPECT_GT(gap, test.closest) << test.left;
        EXPECT_LT(gap, test.farthest) << test.left;
        Destroy(left.Self());
        Destroy(right.Self());
        RunFrames();
    }
}

TEST_F(CrowdBodies, OneOfTheCrowdCollidesWithAllElse) {
    Make("Land", {0, 0, 5}, "BoxCollider: {Size: [40, 4, 4]}");
    Body& member = CrowdBoat({0, 0, 0});
    // The member reaches the wall after about 1.7 seconds and the stranger reaches the member
    // after about 2.4, so the blow falls on a boat that is already pressed against the land.
    Body& stranger = Boat({4, 0, 2.2f}, "Lookout: {}");
    for (int frame = 0; frame < 180; ++frame) {
        member.Velocity = {0, 0, 1.5f};
        stranger.Velocity = {-1.5f, 0, 0};
        RunFrames();
    }
    // The blow turns it, and it hits the land again.
    EXPECT_THAT(member.Self().Require<Lookout>().Take(), testing::IsSupersetOf({"hit Land", "hit Boat"}));
    EXPECT_THAT(stranger.Self().Require<Lookout>().Take(), ElementsAre("hit Boat"));
    EXPECT_LT(member.Self().Require<Collider>().WorldBounds().Max.z, 3.03f);
}

// Thirty boats all driven at a spot on a wall, and among them one that cannot be moved.
TEST_F(CrowdBodies, APileStaysApartAndOutOfTheWall) {
    Make("Land", {0, 0, 3}, "BoxCollider: {Size: [40, 4, 2]}");
    RandomStream dice(5);
    std::vector<Body*> boats;
    for (int i = 0; i < 30; ++i)
        boats.push_back(&CrowdBoat(WithY(dice.InsideSphere() * 4.f, 0) - Vec3(0, 0, 3)));
    boats.front()->IsKinematic = true;
    // The kinematic boat is the one that cannot give way, so its place is compared exactly after
    // the press.
    const Vec3 anchor = boats.front()->Self().Position();
    for (int frame = 0; frame < 300; ++frame) {
        // The target lies on the face of the wall, so the boats in front are squeezed between it
        // and all those behind.
        for (Body* boat : boats)
            boat->Velocity = Normalized(Vec3(0, 0, 2) - boat->Self().Position());
        RunFrames();
    }
    // Keels of radius 0.2 a side: they may give a little, as solids do in such a press.
    EXPECT_GT(Closest(boats), 0.3f);
    for (Body* boat : boats)
        EXPECT_LT(boat->Self().Require<Collider>().WorldBounds().Max.z, 2.05f);
    EXPECT_EQ(boats.front()->Self().Position(), anchor);
}

std::function<void()> WhileDrawing;
// Runs in the draw phase of each frame and does nothing while WhileDrawing is empty. This lets a
// test see positions as they are at drawing, which may differ from those between frames.
const FrameSystem drawProbe("DrawProbe", Phase::Draw, [] { WhileDrawing ? WhileDrawing() : void(); });

TEST_F(PhysicsTest, ABodyIsDrawnGlidingWhenFramesAndStepsFallApart) {
    Body& boat = Boat({0, 0, 0});
    boat.Velocity = {6, 0, 0};
    RunFrames(2);
    Engine::SetFramesShown(true);
    std::vector<float> drawn;
    WhileDrawing = [&] { drawn.push_back(boat.Self().Position().x); };
    // Frames of 1/48 second hold sometimes one step of 1/60 and sometimes two. Unsmoothed, the
    // boat would be drawn moving by 0.1 or 0.2 in turn, not by an even 0.125.
    RunFrames(20, 1.f / 48);

    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i] - drawn[i - 1], 6.f / 48, 1e-3f);
    // Outside drawing the boat stands where the steps put it: 0.2 from the first two frames, and
    // 20 / 48 seconds at speed 6 add 2.5.
    EXPECT_NEAR(boat.Self().Position().x, 2.7f, 1e-3f);

    // Where no frame is shown, nothing is moved to be drawn.
    Engine::SetFramesShown(false);
    drawn.clear();
    RunFrames(1, 1.f / 48);
    // Cleared before the test ends, because the function refers to the local list and boat while
    // the probe goes on running in later frames.
    WhileDrawing = nullptr;
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0], boat.Self().Position().x);
}

TEST_F(PhysicsTest, ShowingTheFramesChangesNothingInTheGame) {
    using Poses = std::vector<std::pair<Vec3, Quat>>;
    const auto play = [](bool shown) {
        Engine::SetFramesShown(shown);
        // Two boats that shove each other while one turns: a body that finds its rotation changed takes it as steering.
        Body& turning = Boat({0, 0, 0});
        // Within 0.4 of the other keel, so the two overlap and push each other from the first
        // step.
        Body& pushed = Boat({0.35f, 0, 0.2f});
        turning.Velocity = {1, 0, 0};
        turning.AngularVelocity = {0, 2, 0};
        Poses poses;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1, 1.f / 48);
            // Set again each frame, since the push slows the turn, and a boat that has stopped
            // turning would no longer show whether drawing disturbs its rotation.
            turning.AngularVelocity = {0, 2, 0};
            for (const Body* body : {&turning, &pushed})
                poses.emplace_back(body->Self().Position(), body->Self().Rotation());
        }
        // Ends the scene, so that the shown run starts from the same state as the unseen one and
        // the poses can be compared exactly.
        Engine::Reset();
        return poses;
    };
    const Poses unseen = play(false);
    EXPECT_TRUE(play(true) == unseen);
}

} // namespace
} // namespace skerrow
