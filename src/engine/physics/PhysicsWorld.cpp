#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Lists.h"
#include "engine/base/Memory.h"
#include "engine/base/Statics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Linkage.h"
#include "engine/scene/Engine.h"

namespace skerrow {

namespace {

/// No pull stretches a joint this far: one end must have been put somewhere else.
constexpr float TeleportStretch = 1.5f;

const FrameSystem physics("Physics", Phase::Physics, [] { PhysicsWorld::Get().Step(Time::PhysicsStep); });
const ResetHook restart([] { PhysicsWorld::Get().Restart(); });

bool IsDynamic(const BodyMotion* body) {
    return body && body->IsDynamic();
}

// The broadphase lets go of a pair some steps after its boxes part, and until then the pair is worth no more look.
bool BoxesMeet(const Fixture& first, const Fixture& second) {
    const Vec3 reach = first.Extents + second.Extents + 2 * gContactBreakingThreshold;
    return glm::all(glm::lessThanEqual(glm::abs(first.Shape.Center - second.Shape.Center), reach));
}

bool CanPush(const BodyMotion* first, const BodyMotion* second) {
    return (IsDynamic(first) || IsDynamic(second)) && !(first && Contains(first->PassesThrough, second));
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

btContactSolverInfo SolverSettings(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    // Bodies inside each other are eased apart without being given any speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.4f;
    return settings;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, since components may outlive any static.
    static PhysicsWorld* const world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::Add(Fixture& fixture) {
    fixture.setUserIndex(CountOf(Fixtures));
    Fixtures.push_back(&fixture);
    MarkAdrift(fixture);
}

void PhysicsWorld::Remove(Fixture& fixture) {
    Tree.Remove(fixture);
    if (fixture.IsStale)
        RemoveFirst(StaleFixtures[fixture.StaleLayer], &fixture);
    Fixtures.back()->setUserIndex(fixture.getUserIndex());
    Fixtures[fixture.getUserIndex()] = Fixtures.back();
    Fixtures.pop_back();
}

void PhysicsWorld::Add(BodyMotion& body) {
    Bodies.push_back(&body);
    body.Source->Self().Search(Inactive::Skip, [&](const SceneObject& object) {
        for (Component* component : object.Components())
            if (const auto* collider = As<Collider>(component); collider && collider->Presence)
                MarkAdrift(*collider->Presence);
        return false;
    });
}

void PhysicsWorld::Remove(BodyMotion& body) {
    RemoveFirst(Bodies, &body);
    while (!body.Fixtures.empty()) {
        Fixture& fixture = *body.Fixtures.back();
        Tree.Remove(fixture);
        fixture.SetCarrier(nullptr);
        MarkAdrift(fixture);
    }
    for (Joint* joint : Joints)
        if (joint->Link && (&joint->Link->getRigidBodyA() == &body || &joint->Link->getRigidBodyB() == &body))
            joint->Link.reset();
}

void PhysicsWorld::Add(Joint& joint) {
    Joints.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    RemoveFirst(Joints, &joint);
}

void PhysicsWorld::MarkStale(Fixture& fixture) {
    const int layer = fixture.Source.Self().Layer();
    if (fixture.IsStale) {
        if (fixture.StaleLayer == layer)
            return;
        RemoveFirst(StaleFixtures[fixture.StaleLayer], &fixture);
    }
    fixture.IsStale = true;
    fixture.StaleLayer = layer;
    StaleFixtures[layer].push_back(&fixture);
}

void PhysicsWorld::MarkAdrift(Fixture& fixture) {
    fixture.IsAdrift = true;
    MarkStale(fixture);
}

FixtureTree& PhysicsWorld::CurrentTree(LayerMask layers) {
    for (uint32_t bits = layers.Bits; bits != 0; bits &= bits - 1) {
        std::vector<Fixture*>& stale = StaleFixtures[std::countr_zero(bits)];
        for (Fixture* fixture : stale) {
            if (std::exchange(fixture->IsAdrift, false))
                FindCarrier(*fixture);
            const bool reshaped = fixture->Follow();
            Tree.Place(*fixture, reshaped);
        }
        stale.clear();
    }
    return Tree;
}

void PhysicsWorld::FindCarrier(Fixture& fixture) {
    const Body* body = fixture.Source.AttachedBody();
    BodyMotion* carrier = body ? body->Motion.get() : nullptr;
    if (carrier == fixture.Carrier())
        return;
    // Which pairs a fixture has depends on its body, so they are all found again.
    Tree.Remove(fixture);
    fixture.SetCarrier(carrier);
}

void PhysicsWorld::Step(float seconds) {
    // A stale fixture follows its collider anyway, and a moving crowd is mostly stale: only the rest need a look.
    // Fixtures and colliders lie all over memory, and a late voyage holds thousands: the walk asks ahead for the
    // fixtures further on, and for the colliders of nearer ones, whose fixtures have come in by now.
    constexpr std::size_t FetchDistance = 8;
    const std::size_t count = Fixtures.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * FetchDistance < count)
            Fixtures[i + 2 * FetchDistance]->FetchOwnState();
        if (i + FetchDistance < count)
            if (const Fixture* ahead = Fixtures[i + FetchDistance]; !ahead->IsStale)
                ahead->FetchCollider();
        if (Fixture* fixture = Fixtures[i]; !fixture->IsStale && fixture->HasChanged())
            MarkStale(*fixture);
    }
    ReadScene();
    TieJoints();
    if (CarryTeleportedJoints())
        ReadScene();
    FindContacts();
    Solve(seconds);
    GlideAlongSurfaces();
    WriteScene(seconds);
    BreakOverloadedJoints();
    Events.Deliver();
}

void PhysicsWorld::Restart() {
    if (!Fixtures.empty())
        return;
    // Bullet keeps a cursor into its pairs and the stages of its trees, which decide when a pair that has come apart
    // is dropped, and so whether it is solved afresh when it meets again.
    Tree.Restart();
    Solver.reset();
    Events.Forget();
}

// Bodies, their components and their objects lie all over memory, so the walk asks ahead as the change walk does: for
// the bodies furthest on, then their objects' poses, then their parents' poses.
void PhysicsWorld::ReadScene() {
    CurrentTree();
    constexpr std::size_t Distance = 4;
    const std::size_t count = Bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 * Distance < count)
            Memory::FetchLines(Bodies[i + 3 * Distance]->Source, sizeof(Body));
        if (i + 2 * Distance < count)
            Bodies[i + 2 * Distance]->Source->Self().FetchPose();
        if (i + Distance < count)
            Bodies[i + Distance]->Source->Self().FetchParentPose();
        Bodies[i]->Read();
    }
}

void PhysicsWorld::TieJoints() {
    const auto motionOf = [](const Body* body) { return body ? body->Motion.get() : nullptr; };
    for (BodyMotion* body : Bodies)
        body->PassesThrough.clear();
    for (Joint* joint : Joints) {
        BodyMotion* own = motionOf(joint->Self().Get<Body>());
        BodyMotion* connected = joint->ConnectedBody.Id() == 0 ? &Ground : motionOf(joint->ConnectedBody);
        if (!own || !connected || own == connected || joint->IsDoomed()) {
            joint->Link.reset();
            continue;
        }
        joint->Tie(*own, *connected);
        if (!joint->BodiesCollide && connected != &Ground) {
            own->PassesThrough.push_back(connected);
            connected->PassesThrough.push_back(own);
        }
    }
}

// Carrying one link overstretches the next, so a chain may take a pass for each.
bool PhysicsWorld::CarryTeleportedJoints() {
    const auto carry = [](Joint& joint) {
        if (!joint.Link)
            return false;
        const Vec3 stretch = joint.Link->Overstretch(joint.Rules(), joint.WorldAnchor(), joint.WorldConnectedAnchor()) *
                             FromBullet(joint.Link->getRigidBodyA().getLinearFactor());
        if (Length(stretch) < TeleportStretch)
            return false;
        joint.Self().Move(-stretch);
        return true;
    };
    std::size_t passes = 0;
    while (passes < Joints.size() && std::ranges::count_if(Joints, [&](Joint* joint) { return carry(*joint); }) > 0)
        ++passes;
    return passes > 0;
}

void PhysicsWorld::FindContacts() {
    Contacts.clear();
    if (Fixtures.empty())
        return;
    const LayerMatrix& layers = LayerMatrix::Get();
    // Each trigger looks for what it overlaps on the layers that meet its own, and one trigger meets another from the
    // older side only.
    Tree.ForEachNearTrigger([&](int layer) { return layers.Meeting(layer); },
                            [&](Fixture& trigger, Fixture& other) {
                                if (&other == &trigger || (other.IsTrigger && other.Serial < trigger.Serial) ||
                                    other.Carrier() == trigger.Carrier() || !BoxesMeet(trigger, other) ||
                                    (trigger.IgnoresAny && trigger.Source.IsIgnoring(other.Source)))
                                    return;
                                Fixture& older = trigger.Serial < other.Serial ? trigger : other;
                                Fixture& newer = &older == &trigger ? other : trigger;
                                if (older.Shape.Overlaps(newer.Shape))
                                    Events.AddOverlap(older, newer);
                            });
    // Every fixture is in place on its object's layer by now, so a pair is judged from the fixtures alone as far as
    // possible: in a crowd, reaching each collider and object anew for every pair costs more than the test itself.
    Tree.ForEachPair([&](Fixture& first, Fixture& second, btBroadphasePair& pair) {
        if (!BoxesMeet(first, second))
            return Tree.Part(pair);
        if (!layers.Meet(first.LeafLayer, second.LeafLayer) || !CanPush(first.Carrier(), second.Carrier()) ||
            (first.IgnoresAny && first.Source.IsIgnoring(second.Source)))
            return;
        if (btPersistentManifold* manifold = Tree.Collide(pair)) {
            Events.AddCollision(*manifold);
            const auto* one = static_cast<const Fixture*>(manifold->getBody0());
            const auto* other = static_cast<const Fixture*>(manifold->getBody1());
            Contacts.push_back({{one->Serial, other->Serial}, one, other, manifold});
        }
    });
    // Pairs come in an order that depends on addresses, and the solver's result depends on its order.
    std::ranges::sort(Contacts, {}, &Contact::Order);
}

void PhysicsWorld::Solve(float seconds) {
    SolverBodies.clear();
    for (BodyMotion* body : Bodies) {
        body->Held = false;
        body->Accelerate(Physics::Gravity(), seconds);
        body->SolveSlot = body->IsDynamic() ? CountOf(SolverBodies) : -1;
        if (body->IsDynamic())
            SolverBodies.push_back(body);
    }
    // Before the solve, so that a crowd body pressed against a quay by the others is still held by it.
    for (const Contact& contact : Contacts)
        for (const Fixture* side : {contact.First, contact.Second})
            if (BodyMotion* carrier = side->Carrier())
                carrier->Held = true;
    Throng.KeepApart(Bodies, LayerMatrix::Get(), seconds);

    SolverLinks.clear();
    for (const Joint* joint : Joints) {
        if (!joint->Link)
            continue;
        joint->Link->Prepare(joint->Rules(), {joint->WorldAnchor(), joint->MassScale},
                             {joint->WorldConnectedAnchor(), joint->ConnectedMassScale}, seconds);
        SolverLinks.push_back(joint->Link.get());
    }

    // Contacts are found between colliders but solved between their bodies.
    SolverManifolds.clear();
    const auto bodyOf = [&](const Fixture* fixture) { return fixture->Carrier() ? fixture->Carrier() : &Ground; };
    for (const Contact& contact : Contacts) {
        contact.Manifold->setBodies(bodyOf(contact.First), bodyOf(contact.Second));
        SolverManifolds.push_back(contact.Manifold);
    }
    Groups.Gather(SolverBodies, SolverManifolds, SolverLinks);
    const btContactSolverInfo settings = SolverSettings(seconds);
    for (int i = 0; i < Groups.Count(); ++i)
        if (const ContactGroups::Group group = Groups[i]; !group.Manifolds.empty() || !group.Links.empty())
            Solver.solveGroup(group.Bodies.data(), CountOf(group.Bodies), group.Manifolds.data(),
                              CountOf(group.Manifolds), group.Links.data(), CountOf(group.Links), settings, nullptr,
                              Tree.GetDispatcher());
    for (const Contact& contact : Contacts)
        contact.Manifold->setBodies(contact.First, contact.Second);
}

// Parents go first: moving one would otherwise drag along a child body that is already in its place.
void PhysicsWorld::WriteScene(float seconds) {
    BodiesByDepth.clear();
    for (BodyMotion* body : Bodies) {
        if (!body->IsDynamic())
            continue;
        if (body->Depth < 0)
            body->Depth = DepthOf(body->Source->Self());
        BodiesByDepth.emplace_back(body->Depth, body);
    }
    // Bodies seldom lie at more than one depth, and at one depth the list is in order already.
    constexpr auto depthOf = &std::pair<int, BodyMotion*>::first;
    if (!std::ranges::is_sorted(BodiesByDepth, {}, depthOf))
        std::ranges::sort(BodiesByDepth, {}, depthOf);
    for (const auto& [depth, body] : BodiesByDepth)
        body->Write(seconds);
}

void PhysicsWorld::BreakOverloadedJoints() {
    for (Joint* joint : Joints)
        if (joint->Link && (joint->Link->Force() > joint->BreakForce || joint->Link->Torque() > joint->BreakTorque))
            Destroy(joint);
}

} // namespace skerrow
