/*
 * Runs one sea battle twice, once through the engine's scene, bodies and colliders and once
 * straight on Bullet, so that the difference in time shows what the engine's own layer costs.
 * Battle supplies the same seeded courses to both, and Measure warms up, times and averages both
 * in the same way. In each step the shots and boats are steered, the world advances once, and then
 * rays are cast from the boats. The contact and ray counters show whether the two did comparable
 * work, so a change to one scene needs its match in the other.
 */
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <deque>

namespace skerrow {
namespace {

constexpr int BoatCount = 300, ShotCount = 900, RockCount = 3000, RaysPerBoat = 3;
constexpr float BattleSide = 87, SeaSide = 600, RockSide = 4, RayLength = 4;
constexpr float BoatRadius = 0.3f, BoatLength = 1.6f, BoatSpeed = 2, ShotRadius = 0.2f, ShotSpeed = 6;
constexpr int WarmUpSteps = 120;

/// Where everything is and where it wants to go, the same for both benchmarks.
struct Battle {
    // A shot's Position moves with it, but a boat's is only its starting place: after that the
    // physics owns where the boat is, and the caller passes that to Steer.
    struct Course {
        Vec3 Position;
        float Heading;

        /// Sails in wide circles, and turns back at the edge of the battle.
        Quat Steer(Vec3 position) {
            // BattleSide is the full width, so the edge lies 43.5 from the centre. At (50, 0, 0)
            // the heading becomes -90 degrees, straight back along x. Inside, 0.2 degrees a call
            // closes a circle in 1800 calls.
            const bool isOutside = std::max(std::abs(position.x), std::abs(position.z)) > BattleSide / 2;
            Heading = isOutside ? Degrees(std::atan2(-position.x, -position.z)) : Heading + 0.2f;
            return AngleAxis(Heading, Axis::Up);
        }
        // Each call advances the shot by one physics step, so it must be called once per shot in
        // each step.
        Vec3 Fly() { return Position += Steer(Position) * Axis::Forward * (ShotSpeed * Time::PhysicsStep); }
    };

    std::vector<Course> Scatter(int count, float side) {
        std::vector<Course> courses;
        // Braces fix the order of the draws as x, z, heading. As arguments in parentheses they
        // could be drawn in another order by another compiler.
        for (int i = 0; i < count; ++i)
            courses.push_back({Vec3{Dice.Float(-side, side), 0, Dice.Float(-side, side)} / 2.f, Dice.Float(0, 360)});
        return courses;
    }

    // Rays 0, 1 and 2 lean by -0.5, 0 and 0.5 to the side for 1 ahead, about 27 degrees either
    // way. The middle ray is straight only while there are three.
    static Vec3 Feeler(Quat facing, int ray) {
        return facing * Normalized(Vec3(0.5f * static_cast<float>(ray - 1), 0, 1));
    }

    // Must stay above the courses, which draw from it as they are initialised in order of
    // declaration. The fixed seed gives every Battle the same layout.
    RandomStream Dice{7};
    std::vector<Course> Boats = Scatter(BoatCount, BattleSide);
    std::vector<Course> Shots = Scatter(ShotCount, BattleSide);
    std::vector<Course> Rocks = Scatter(RockCount, SeaSide);
};

struct Tally {
    double Contacts = 0;
    double RayHits = 0;
};

template <class Step>
void Measure(benchmark::State& state, Tally& tally, Step step) {
    for (int i = 0; i < WarmUpSteps; ++i)
        step();
    // Drops what the warm-up counted, so that the averages cover the timed steps alone. It assigns
    // in place, as the step and the contact counters hold on to this same tally.
    tally = {};
    for (auto _ : state)
        step();
    state.counters["contacts"] = {tally.Contacts, benchmark::Counter::kAvgIterations};
    state.counters["ray_hits"] = {tally.RayHits, benchmark::Counter::kAvgIterations};
}

// Sits on boats and shots but not on rocks, as the bare version counts only the bodies that are
// not static. Counts must be set before the first step, for the handlers use it unchecked.
class ContactCounter : public Component {
    REFLECTED(ContactCounter);

public:
    Tally* Counts = nullptr;

    void OnTriggerEnter(Collider&) override { ++Counts->Contacts; }
    void OnTriggerStay(Collider&) override { ++Counts->Contacts; }
    void OnCollisionEnter(const Collision&) override { ++Counts->Contacts; }
    void OnCollisionStay(const Collision&) override { ++Counts->Contacts; }
};

REFLECT(ContactCounter, Component);

void ThroughEngine(benchmark::State& state) {
    Battle battle;
    Tally tally;
    const auto place = [](const Battle::Course& course) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Piece");
        object.SetPosition(course.Position);
        return object;
    };
    const auto launch = [&](const Battle::Course& course) -> Body& {
        SceneObject& object = place(course);
        object.Add<ContactCounter>().Counts = &tally;
        return object.Add<Body>();
    };

    std::vector<Body*> boats, shots;
    for (const auto& course : battle.Rocks)
        place(course).Add<BoxCollider>().Size = Vec3(RockSide);
    for (const auto& course : battle.Boats) {
        Body* boat = boats.emplace_back(&launch(course));
        boat->Frozen = FrozenAxes::Afloat();
        auto& hull = boat->Self().Add<CapsuleCollider>();
        hull.Radius = BoatRadius;
        hull.Height = BoatLength;
    }
    for (const auto& course : battle.Shots) {
        Body* shot = shots.emplace_back(&launch(course));
        shot->IsKinematic = true;
        auto& ball = shot->Self().Add<SphereCollider>();
        ball.Radius = ShotRadius;
        ball.IsTrigger = true;
    }

    // Shots and boats keep the order of their courses, so one index serves both lists. A boat is
    // turned before its velocity is set, because Forward follows the new rotation. The rays come
    // after the frame and see where it left everything.
    Measure(state, tally, [&] {
        for (int i = 0; i < ShotCount; ++i)
            shots[i]->Self().SetPosition(battle.Shots[i].Fly());
        for (int i = 0; i < BoatCount; ++i) {
            SceneObject& boat = boats[i]->Self();
            boat.SetRotation(battle.Boats[i].Steer(boat.Position()));
            boats[i]->Velocity = boat.Forward() * BoatSpeed;
        }
        Engine::RunFrame(Time::PhysicsStep);
        for (const Body* boat : boats)
            for (int ray = 0; ray < RaysPerBoat; ++ray)
                tally.RayHits +=
                    Physics::CastRay(boat->Self().Position(), Battle::Feeler(boat->Self().Rotation(), ray), RayLength)
                        .has_value();
    });
    Engine::Reset();
}

void OnBareBullet(benchmark::State& state) {
    Battle battle;
    Tally tally;
    // Bullet takes half extents for a box, here 2 for a side of 4. A capsule's height is measured
    // between the centres of its caps: 1.6 - 2 * 0.3 = 1, lying along z, the way that boats face.
    btBoxShape rock(ToBullet(Vec3(RockSide / 2)));
    btCapsuleShapeZ hull(BoatRadius, BoatLength - 2 * BoatRadius);
    btSphereShape ball(ShotRadius);
    // The world keeps pointers to these objects, and a deque never moves its elements as it grows
    // at the end. They are declared before the world so that they outlive it.
    std::deque<btCollisionObject> rocks, shots;
    std::deque<btRigidBody> boats;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, 0, 0});
    // Lets Bullet skip the bounds of sleeping objects. The 3000 rocks are put to sleep below and
    // never move, so theirs need no refreshing.
    world.setForceUpdateAllAabbs(false);

    const auto place = [](btCollisionObject& object, btCollisionShape& shape, const Battle::Course& course,
                          int activity) {
        object.setCollisionShape(&shape);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(course.Position)));
        object.forceActivationState(activity);
    };
    for (const auto& course : battle.Rocks) {
        place(rocks.emplace_back(), rock, course, ISLAND_SLEEPING);
        // The mask leaves out other static objects, so overlapping rocks form no pairs.
        world.addCollisionObject(&rocks.back(), btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }
    for (const auto& course : battle.Boats) {
        btVector3 inertia;
        hull.calculateLocalInertia(1, inertia);
        btRigidBody& boat = boats.emplace_back(1.f, nullptr, &hull, inertia);
        place(boat, hull, course, DISABLE_DEACTIVATION);
        boat.setLinearFactor({1, 0, 1});
        boat.setAngularFactor({0, 1, 0});
        world.addRigidBody(&boat);
    }
    for (const auto& course : battle.Shots) {
        place(shots.emplace_back(), ball, course, DISABLE_DEACTIVATION);
        // This replaces the static flag that a plain collision object starts with. The shots then
        // report touches without pushing anything, and count as moving in the tally.
        shots.back().setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(&shots.back(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
    }

    Measure(state, tally, [&] {
        for (int i = 0; i < ShotCount; ++i)
            shots[i].getWorldTransform().setOrigin(ToBullet(battle.Shots[i].Fly()));
        for (int i = 0; i < BoatCount; ++i) {
            const Quat facing = battle.Boats[i].Steer(FromBullet(boats[i].getCenterOfMassPosition()));
            boats[i].getWorldTransform().setRotation(ToBullet(facing));
            boats[i].setLinearVelocity(ToBullet(facing * Axis::Forward * BoatSpeed));
        }
        // With no substeps allowed, Bullet advances exactly once by the time given, without
        // interpolating.
        world.stepSimulation(Time::PhysicsStep, 0);
        // A manifold can remain while two bodies are merely near, so those without contact points
        // are passed over. A boat on a rock adds 1, a boat and a shot add 2.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            if (const btPersistentManifold* touch = dispatcher.getManifoldByIndexInternal(i);
                touch->getNumContacts() > 0)
                tally.Contacts += !touch->getBody0()->isStaticObject() + !touch->getBody1()->isStaticObject();
        for (const btRigidBody& boat : boats) {
            for (int ray = 0; ray < RaysPerBoat; ++ray) {
                const btVector3 from = boat.getCenterOfMassPosition();
                const btVector3 to =
                    from + ToBullet(Battle::Feeler(FromBullet(boat.getOrientation()), ray) * RayLength);
                btCollisionWorld::ClosestRayResultCallback nearest(from, to);
                world.rayTest(from, to, nearest);
                tally.RayHits += nearest.hasHit();
            }
        }
    });
}

BENCHMARK(ThroughEngine)->Name("Physics")->Unit(benchmark::kMillisecond);
BENCHMARK(OnBareBullet)->Name("PhysicsBare")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
