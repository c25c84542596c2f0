#pragma once

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <vector>

namespace skerrow {

/// Finds the fixtures near a place, along a line or near each other, by their bounding boxes.
/// Visitors must not add, move or remove fixtures.
class FixtureTree : private btOverlapFilterCallback {
public:
    FixtureTree();

    /// Adds the fixture, or moves it to where its shape now is.
    void Place(Fixture& fixture);
    void Remove(Fixture& fixture);

    template <class Visit>
    void ForEachNear(const Volume& volume, Visit visit) {
        Visitor<Visit> visitor(visit);
        const auto box = btDbvtVolume::FromCE(ToBullet(volume.Center), ToBullet(volume.Extents()));
        for (const btDbvt& set : Broadphase.m_sets)
            set.collideTVNoStackAlloc(set.m_root, box, Stack, visitor);
    }

    template <class Visit>
    void ForEachAlong(const Volume& mover, Vec3 direction, float distance, Visit visit) {
        Visitor<Visit> visitor(visit);
        btVector3 inverse;
        unsigned signs[3];
        for (int i = 0; i < 3; ++i) {
            inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            signs[i] = inverse[i] < 0;
        }
        const btVector3 from = ToBullet(mover.Center);
        const btVector3 extents = ToBullet(mover.Extents());
        for (const btDbvt& set : Broadphase.m_sets)
            set.rayTestInternal(set.m_root, from, from, inverse, signs, distance, -extents, extents, Stack, visitor);
    }

    /// Visits the pairs that are close and not on one body, in no particular order.
    template <class Visit>
    void ForEachPair(Visit visit) {
        Broadphase.calculateOverlappingPairs(&Dispatcher);
        btBroadphasePairArray& pairs = Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            visit(FixtureOf(pairs[i].m_pProxy0), FixtureOf(pairs[i].m_pProxy1), pairs[i]);
    }

    /// The contact points of a solid pair, or nothing. They last from step to step, which steadies the solver.
    btPersistentManifold* Collide(btBroadphasePair& pair);
    btDispatcher* GetDispatcher() { return &Dispatcher; }

private:
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : Call(visit) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { Call(FixtureOf(static_cast<btBroadphaseProxy*>(leaf->data))); }
        Visit& Call;
    };

    static Fixture& FixtureOf(const btBroadphaseProxy* proxy) {
        return static_cast<Fixture&>(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btAlignedObjectArray<const btDbvtNode*> Stack;
    btManifoldArray Manifolds;
};

} // namespace skerrow
