#pragma once

#include "engine/physics/ContactLog.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/ContactGroups.h"
#include "engine/physics/bullet/ContactSolver.h"
#include "engine/physics/bullet/Crowd.h"
#include "engine/physics/bullet/FixtureTree.h"

#include <array>
#include <vector>

namespace skerrow {

class Joint;

/// Every enabled body, collider and joint, and the step that moves them. Bullet finds the pairs and the
/// contact points and solves them; this class feeds it from the scene. Not for gameplay code.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Add(BodyMotion& body);
    void Remove(BodyMotion& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// The collider has moved. Nothing is done about it until a query or a step needs to know.
    void MarkStale(Fixture& fixture);
    /// The collider may belong to another body now.
    void MarkAdrift(Fixture& fixture);
    /// The tree, with every collider on the mask's layers where it now is. Those on other layers may lag behind.
    FixtureTree& CurrentTree(LayerMask layers = AllLayers);

    void Step(float seconds);
    /// Once everything has gone, so that a new game steps exactly as it would in a fresh process.
    void Restart();

private:
    struct Contact {
        /// The serials of the two sides, which order the contacts without reaching the fixtures.
        std::pair<std::uint64_t, std::uint64_t> Order;
        const Fixture* First;
        const Fixture* Second;
        btPersistentManifold* Manifold;
    };

    void FindCarrier(Fixture& fixture);
    void ReadScene();
    void TieJoints();
    bool CarryTeleportedJoints();
    void FindContacts();
    void Solve(float seconds);
    void GlideAlongSurfaces();
    void WriteScene(float seconds);
    void BreakOverloadedJoints();

    FixtureTree Tree;
    ContactSolver Solver;
    Crowd Throng;
    BodyMotion Ground;
    ContactLog Events;

    std::vector<Fixture*> Fixtures;
    /// By the layer that each was on when it moved, so that a query of one layer waits for no other.
    std::array<std::vector<Fixture*>, LayerCount> StaleFixtures;
    std::vector<BodyMotion*> Bodies;
    std::vector<Joint*> Joints;

    // Refilled by each step.
    std::vector<Contact> Contacts;
    std::vector<BodyMotion*> SolverBodies;
    ContactGroups Groups;
    std::vector<btPersistentManifold*> SolverManifolds;
    std::vector<btTypedConstraint*> SolverLinks;
    std::vector<std::pair<int, BodyMotion*>> BodiesByDepth;
};

} // namespace skerrow
