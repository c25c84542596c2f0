/*
 * Solves two identical rings of touching bodies, one with ContactSolver and one with Bullet's own
 * sequential impulse solver, and demands equal results down to the last bit. The contacts are
 * written by hand, so no collision detection runs. Each ring keeps its bodies and contacts from
 * step to step, and with them the impulses that the next step starts from.
 */
#include "engine/physics/bullet/ContactSolver.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gmock/gmock.h>
#include <memory>

namespace skerrow {
namespace {

constexpr float Step = 1 / 60.f;

/// A ring of boats rammed into each other and against a quay, each solved for a few steps so that impulses carry
/// over. Whether one of them may also pitch and roll decides whose rows solve the group.
class Ring {
public:
    explicit Ring(bool oneRolls) : Quay(0, nullptr, &Hull) {
        for (int i = 0; i < BoatCount; ++i) {
            btRigidBody& boat = *Boats.emplace_back(std::make_unique<btRigidBody>(1.5f + i, nullptr, &Hull));
            // The constructor was given no inertia, which leaves it zero and the boat unable to
            // turn, so it is set here. Masses and inertias differ from boat to boat, so that
            // mixing up two bodies would show in the result.
            boat.setMassProps(1.5f + i, btVector3(0.4f, 0.3f + 0.1f * i, 0.5f));
            boat.getWorldTransform().setOrigin(btVector3(1.9f * i, 0, 0.3f * (i % 2)));
            boat.getWorldTransform().setRotation(btQuaternion(btVector3(0, 1, 0), 0.7f * i));
            // The world inertia is worked out from the local one and the rotation, so this has to
            // follow both.
            boat.updateInertiaTensor();
            boat.setLinearFactor(btVector3(1, 0, 1));
            boat.setAngularFactor(oneRolls && i == 2 ? btVector3(1, 1, 1) : btVector3(0, 1, 0));
            // Even boats head right and odd ones left: 0 and 1 close at 5.5, as do 2 and 3, while
            // 1 and 2 part. The solver thus meets both kinds of contact.
            boat.setLinearVelocity(btVector3(i % 2 ? -3.f : 2.5f, 0, 0.4f * i));
            boat.setAngularVelocity(btVector3(0, 0.3f * i, 0));
        }
        for (int i = 0; i + 1 < BoatCount; ++i)
            Touch(*Boats[i], *Boats[i + 1], btVector3(-1, 0, 0.1f * i).normalized(), -0.05f * (i + 1));
        // The quay is the second body in one contact and the first in the other, so a fixed body
        // is met on either side. The last normal has length 1 already (0.36 + 0.64).
        Touch(*Boats.back(), Quay, btVector3(-1, 0, 0), -0.2f);
        Touch(Quay, *Boats.front(), btVector3(0.6f, 0, 0.8f), 0);
    }

    void Solve(btSequentialImpulseConstraintSolver& solver) {
        btContactSolverInfo settings;
        settings.m_timeStep = Step;
        // Bullet splits the push out of an overlap from the velocity once the depth is under this
        // threshold; zero brings in every overlapping contact here. That push moves the bodies'
        // transforms inside the solver, and as nothing else moves them, comparing the origins
        // tests it.
        settings.m_splitImpulsePenetrationThreshold = 0;
        settings.m_erp2 = 0.4f;
        std::vector<btCollisionObject*> bodies;
        for (const auto& boat : Boats)
            bodies.push_back(boat.get());
        std::vector<btPersistentManifold*> manifolds;
        for (const auto& contact : Contacts)
            manifolds.push_back(contact.get());
        solver.solveGroup(bodies.data(), BoatCount, manifolds.data(), static_cast<int>(manifolds.size()), nullptr, 0,
                          settings, nullptr, nullptr);
    }

    static constexpr int BoatCount = 5;
    // Members are built in this order and destroyed in reverse: the shape has to be there before
    // the quay and boats that point to it, and the contacts have to go before the bodies they
    // name.
    btSphereShape Hull{1};
    btRigidBody Quay;
    std::vector<std::unique_ptr<btRigidBody>> Boats;
    std::vector<std::unique_ptr<btPersistentManifold>> Contacts;

private:
    // A negative depth is an overlap. With the normal (-1, 0, 0) and a depth of -0.2, the point on
    // the first body lies 0.2 to the right of the one on the second, which is inside the second.
    void Touch(btRigidBody& first, btRigidBody& second, btVector3 normalOnSecond, float depth) {
        auto& contact =
            *Contacts.emplace_back(std::make_unique<btPersistentManifold>(&first, &second, 0, 0.02f, 0.02f));
        const btVector3 onSecond = second.getWorldTransform().getOrigin() + normalOnSecond;
        const btVector3 onFirst = onSecond + normalOnSecond * depth;
        btManifoldPoint point(first.getWorldTransform().invXform(onFirst),
                              second.getWorldTransform().invXform(onSecond), normalOnSecond, depth);
        // The solver reads the world positions, which collision detection would normally fill in;
        // the constructor takes only the local ones.
        point.m_positionWorldOnA = onFirst;
        point.m_positionWorldOnB = onSecond;
        point.m_combinedFriction = 0.6f;
        contact.addManifoldPoint(point);
    }
};

// The level rows leave out what is zero, and must not change a single bit of what Bullet would have worked out.
TEST(ContactSolverTest, MovesEveryBodyExactlyAsBulletWould) {
    for (const bool oneRolls : {false, true}) {
        SCOPED_TRACE(oneRolls ? "one boat rolls" : "all level");
        Ring ours(oneRolls), bullets(oneRolls);
        ContactSolver solver;
        btSequentialImpulseConstraintSolver reference;
        for (int step = 0; step < 4; ++step) {
            ours.Solve(solver);
            bullets.Solve(reference);
        }
        for (int i = 0; i < Ring::BoatCount; ++i) {
            const btRigidBody& boat = *ours.Boats[i];
            const btRigidBody& expected = *bullets.Boats[i];
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_EQ(boat.getLinearVelocity()[axis], expected.getLinearVelocity()[axis]) << i;
                EXPECT_EQ(boat.getAngularVelocity()[axis], expected.getAngularVelocity()[axis]) << i;
                EXPECT_EQ(boat.getWorldTransform().getOrigin()[axis], expected.getWorldTransform().getOrigin()[axis])
                    << i;
            }
            // Two solvers that both did nothing would agree as well, so each boat must also have
            // left its starting velocity.
            EXPECT_NE(boat.getLinearVelocity(), btVector3(i % 2 ? -3.f : 2.5f, 0, 0.4f * i)) << "untouched " << i;
        }
        for (std::size_t i = 0; i < ours.Contacts.size(); ++i) {
            const btManifoldPoint& point = ours.Contacts[i]->getContactPoint(0);
            const btManifoldPoint& expected = bullets.Contacts[i]->getContactPoint(0);
            EXPECT_EQ(point.m_appliedImpulse, expected.m_appliedImpulse) << i;
            EXPECT_EQ(point.m_appliedImpulseLateral1, expected.m_appliedImpulseLateral1) << i;
        }
    }
}

} // namespace
} // namespace skerrow
