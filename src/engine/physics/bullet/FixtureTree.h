#pragma once

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <array>
#include <bit>
#include <vector>

namespace skerrow {

/// Finds the fixtures near a place, along a line or near each other, by their bounding boxes.
/// Visitors must not add, move or remove fixtures.
class FixtureTree : private btOverlapFilterCallback {
public:
    FixtureTree();

    /// Adds the fixture, or moves it to where its shape now is and to its object's present layer. A fixture whose
    /// Bullet shape is to be made anew is `reshaped`: the next pair search makes its pairs forget that shape.
    void Place(Fixture& fixture, bool reshaped);
    void Remove(Fixture& fixture);
    /// Once every fixture has gone, forgets what the trees learnt from earlier moves, so that the same moves from
    /// here give the same pairs in the same order as in a fresh process.
    void Restart();

    /// Visits the fixtures on the mask's layers whose boxes meet the volume's.
    template <class Visit>
    void ForEachNear(const Volume& volume, LayerMask mask, Visit visit) {
        ForEachNear(volume.Center, volume.Extents(), mask, visit);
    }
    /// Visits the fixtures on the mask's layers whose boxes meet the box with that centre and half size.
    template <class Visit>
    void ForEachNear(Vec3 center, Vec3 extents, LayerMask mask, Visit visit) {
        Visitor<Visit> visitor(visit);
        const auto box = btDbvtVolume::FromCE(ToBullet(center), ToBullet(extents));
        ForEachLayer(mask, [&](const btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, box, Stack, visitor); });
    }

    /// Visits the fixtures on the mask's layers whose boxes the moving volume may meet.
    template <class Visit>
    void ForEachAlong(const Volume& mover, Vec3 direction, float distance, LayerMask mask, Visit visit) {
        Visitor<Visit> visitor(visit);
        btVector3 inverse;
        unsigned signs[3];
        for (int i = 0; i < 3; ++i) {
            inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            signs[i] = inverse[i] < 0;
        }
        const btVector3 from = ToBullet(mover.Center);
        const btVector3 extents = ToBullet(mover.Extents());
        ForEachLayer(mask, [&](const btDbvt& tree) {
            tree.rayTestInternal(tree.m_root, from, from, inverse, signs, distance, -extents, extents, Stack, visitor);
        });
    }

    /// Visits each placed trigger with every fixture whose box meets its own on a layer that `meeting` gives for the
    /// trigger's layer, the trigger itself among them, in no particular order. Triggers need no contact points, so the
    /// pair search leaves them out, and they look for what they overlap here. The triggers of a layer have a tree of
    /// their own, which is walked against each tree that their layer meets, so a crowd of small shots close together
    /// shares one walk of each tree instead of taking a walk of every tree each.
    template <class Meeting, class Visit>
    void ForEachNearTrigger(Meeting meeting, Visit visit) {
        PairVisitor<Visit> visitor(visit);
        for (btDbvt& triggers : TriggerLayers)
            if (triggers.m_root)
                ForEachLayer(meeting(static_cast<int>(&triggers - TriggerLayers.data())), [&](const btDbvt& tree) {
                    triggers.collideTTpersistentStack(triggers.m_root, tree.m_root, visitor);
                });
    }

    /// Visits the solid pairs that are close and not on one body, in no particular order.
    template <class Visit>
    void ForEachPair(Visit visit) {
        Broadphase.calculateOverlappingPairs(&Dispatcher);
        ++Searches;
        btBroadphasePairArray& pairs = Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            FetchAhead(pairs, i);
            Fixture& first = FixtureOf(pairs[i].m_pProxy0);
            Fixture& second = FixtureOf(pairs[i].m_pProxy1);
            if (first.ReshapedBefore == Searches || second.ReshapedBefore == Searches)
                Forget(pairs[i]);
            visit(first, second, pairs[i]);
        }
    }

    /// The contact points of a solid pair, or nothing. They last from step to step, which steadies the solver.
    btPersistentManifold* Collide(btBroadphasePair& pair);
    /// Drops the contact points of a pair that has come apart, so that none is left over for when it meets again.
    void Part(btBroadphasePair& pair);
    btDispatcher* GetDispatcher() { return &Dispatcher; }

private:
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : Call(visit) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { Call(*static_cast<Fixture*>(leaf->data)); }
        Visit& Call;
    };

    template <class Visit>
    struct PairVisitor : btDbvt::ICollide {
        explicit PairVisitor(Visit& visit) : Call(visit) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* trigger, const btDbvtNode* other) override {
            Call(*static_cast<Fixture*>(trigger->data), *static_cast<Fixture*>(other->data));
        }
        Visit& Call;
    };

    template <class Search>
    void ForEachLayer(LayerMask mask, Search search) const {
        for (uint32_t bits = mask.Bits; bits != 0; bits &= bits - 1)
            if (const btDbvt& tree = Layers[std::countr_zero(bits)]; tree.m_root)
                search(tree);
    }

    void PlaceOnLayer(Fixture& fixture, btDbvtVolume box);
    void RemoveFromLayer(Fixture& fixture);
    void PlaceInPairs(Fixture& fixture, Vec3 min, Vec3 max);
    void RemoveFromPairs(Fixture& fixture);
    void RemoveFromTriggers(Fixture& fixture);
    void Forget(btBroadphasePair& pair);
    static void FetchAhead(const btBroadphasePairArray& pairs, int index);

    static Fixture& FixtureOf(const btBroadphaseProxy* proxy) {
        return static_cast<Fixture&>(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    /// Finds the pairs.
    btDbvtBroadphase Broadphase;
    /// One for each layer, to answer the queries: a search for land never walks the boxes of ships.
    std::array<btDbvt, LayerCount> Layers;
    /// The triggers alone, by layer, each also in its layer's tree.
    std::array<btDbvt, LayerCount> TriggerLayers;
    btAlignedObjectArray<const btDbvtNode*> Stack;
    /// Counts the pair searches.
    std::uint64_t Searches = 0;
};

} // namespace skerrow
