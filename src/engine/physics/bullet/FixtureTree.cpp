#include "engine/physics/bullet/FixtureTree.h"

#include "engine/base/Memory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Crowd.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <cstddef>
#include <utility>

namespace skerrow {

namespace {

/// A moving fixture's box in its layer's tree is this much larger than it, so that the tree changes only once it has
/// gone that far.
constexpr float LeafMargin = 0.1f;
/// Likewise for the pair search, whose every move of a box looks for new pairs among all the boxes near it, and in a
/// crowd passes over a dozen boats that the crowd keeps apart for each pair that it finds. A box this much larger
/// brings it a few more pairs to pass over, but spares it most of those searches, and the more so the denser the crowd.
constexpr float PairMargin = 1.2f;

/// How many pairs ahead of the one being judged the pair search asks for what it will read.
constexpr int FetchDistance = 8;

/// The manifold whose points a pair held when last looked at, or nothing. It lies in the pair itself, in a field that
/// Bullet's pair cache leaves unused and clears whenever it makes a pair, and is good while the pair's algorithm,
/// which owns it, lives.
btPersistentManifold* HeldManifold(const btBroadphasePair& pair) {
    return static_cast<btPersistentManifold*>(pair.m_internalInfo1);
}

} // namespace

FixtureTree::FixtureTree() {
    Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

// Layers and the like are left to each step, so that changing them never has to rebuild pairs.
bool FixtureTree::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Fixture& one = FixtureOf(first);
    const Fixture& other = FixtureOf(second);
    return one.Carrier() != other.Carrier() && !Crowd::Between(one, other);
}

void FixtureTree::Place(Fixture& fixture, bool reshaped) {
    if (reshaped)
        fixture.ReshapedBefore = Searches + 1;
    const Vec3 extents = fixture.Extents + gContactBreakingThreshold;
    const Vec3 min = fixture.Shape.Center - extents;
    const Vec3 max = fixture.Shape.Center + extents;
    const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
    PlaceOnLayer(fixture, box);
    if (!fixture.IsTrigger) {
        RemoveFromTriggers(fixture);
        PlaceInPairs(fixture, min, max);
        return;
    }
    RemoveFromPairs(fixture);
    btDbvt& triggers = TriggerLayers[fixture.LeafLayer];
    if (!fixture.TriggerLeaf) {
        fixture.TriggerLeaf = triggers.insert(box, &fixture);
        return;
    }
    btDbvtVolume grown = box;
    triggers.update(fixture.TriggerLeaf, grown, LeafMargin);
}

void FixtureTree::Remove(Fixture& fixture) {
    RemoveFromPairs(fixture);
    RemoveFromLayer(fixture);
}

void FixtureTree::Restart() {
    Broadphase.resetPool(&Dispatcher);
    for (auto* trees : {&Layers, &TriggerLayers})
        for (btDbvt& tree : *trees)
            if (!tree.m_root)
                tree.clear();
}

void FixtureTree::PlaceOnLayer(Fixture& fixture, btDbvtVolume box) {
    const int layer = fixture.Source.Self().Layer();
    if (fixture.LayerLeaf && fixture.LeafLayer != layer)
        RemoveFromLayer(fixture);
    if (fixture.LayerLeaf) {
        Layers[layer].update(fixture.LayerLeaf, box, LeafMargin);
        return;
    }
    fixture.LayerLeaf = Layers[layer].insert(box, &fixture);
    fixture.LeafLayer = layer;
}

// A trigger's box among the triggers is on the same layer, and moves with it.
void FixtureTree::RemoveFromLayer(Fixture& fixture) {
    RemoveFromTriggers(fixture);
    if (btDbvtNode* leaf = std::exchange(fixture.LayerLeaf, nullptr))
        Layers[fixture.LeafLayer].remove(leaf);
}

// Every step checks the boxes of each pair again, so a pair may be found early but never late.
void FixtureTree::PlaceInPairs(Fixture& fixture, Vec3 min, Vec3 max) {
    btBroadphaseProxy* proxy = fixture.getBroadphaseHandle();
    if (proxy && glm::all(glm::greaterThanEqual(min, fixture.PairBoxMin)) &&
        glm::all(glm::lessThanEqual(max, fixture.PairBoxMax)))
        return;
    fixture.PairBoxMin = min - PairMargin;
    fixture.PairBoxMax = max + PairMargin;
    const btVector3 pairMin = ToBullet(fixture.PairBoxMin);
    const btVector3 pairMax = ToBullet(fixture.PairBoxMax);
    if (proxy)
        Broadphase.setAabb(proxy, pairMin, pairMax, &Dispatcher);
    else
        fixture.setBroadphaseHandle(
            Broadphase.createProxy(pairMin, pairMax, 0, static_cast<btCollisionObject*>(&fixture),
                                   btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, &Dispatcher));
}

void FixtureTree::RemoveFromPairs(Fixture& fixture) {
    if (btBroadphaseProxy* proxy = fixture.getBroadphaseHandle())
        Broadphase.destroyProxy(proxy, &Dispatcher);
    fixture.setBroadphaseHandle(nullptr);
}

void FixtureTree::RemoveFromTriggers(Fixture& fixture) {
    if (btDbvtNode* leaf = std::exchange(fixture.TriggerLeaf, nullptr))
        TriggerLayers[fixture.LeafLayer].remove(leaf);
}

// The algorithm of a pair is chosen for the kinds of its two shapes, and its points were found on their old sizes, so
// both go. Only the pairs of the fixture that changed are touched: a keg that swells every step leaves the points of
// the rest of the world alone, and the search does not have to walk them all to find its own.
void FixtureTree::Forget(btBroadphasePair& pair) {
    pair.m_internalInfo1 = nullptr;
    Broadphase.getOverlappingPairCache()->cleanOverlappingPair(pair, &Dispatcher);
}

// Every fixture is awake and meets every other that the pair search lets by, so the dispatcher is not asked whether
// two may meet: that alone would reach into both objects once more.
btPersistentManifold* FixtureTree::Collide(btBroadphasePair& pair) {
    for (btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1})
        FixtureOf(proxy).PrepareSolid();

    const Fixture& first = FixtureOf(pair.m_pProxy0);
    const Fixture& second = FixtureOf(pair.m_pProxy1);
    const btCollisionObjectWrapper one(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper other(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1,
                                         -1);
    if (!pair.m_algorithm)
        pair.m_algorithm = Dispatcher.findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    pair.m_internalInfo1 = nullptr;
    if (!pair.m_algorithm)
        return nullptr;
    // Every pair of these shapes keeps its points in a single manifold, which the algorithm hands to the result.
    btManifoldResult points(&one, &other);
    pair.m_algorithm->processCollision(&one, &other, btDispatcherInfo(), &points);
    btPersistentManifold* manifold = points.getPersistentManifold();
    if (!manifold || manifold->getNumContacts() == 0)
        return nullptr;
    pair.m_internalInfo1 = manifold;
    return manifold;
}

// In a crowd most close pairs have parted long ago, and reaching their points again every step would cost more than
// all the rest of the pair search.
void FixtureTree::Part(btBroadphasePair& pair) {
    btPersistentManifold* held = HeldManifold(pair);
    pair.m_internalInfo1 = nullptr;
    // A pair whose algorithm has gone since, with a fixture's shape, has lost its points with it.
    if (held && pair.m_algorithm)
        held->clearManifold();
}

// A crowd's pairs lead all over memory, and the search would wait for each in turn. So it asks ahead for what it will
// read: the proxies of pairs further on, and for nearer ones, whose proxies have come in by now, the boxes of their
// fixtures and the points they held.
void FixtureTree::FetchAhead(const btBroadphasePairArray& pairs, int index) {
    if (const int far = index + 2 * FetchDistance; far < pairs.size()) {
        __builtin_prefetch(pairs[far].m_pProxy0);
        __builtin_prefetch(pairs[far].m_pProxy1);
    }
    const int near = index + FetchDistance;
    if (near >= pairs.size())
        return;
    const btBroadphasePair& pair = pairs[near];
    for (const btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1}) {
        const Fixture& fixture = FixtureOf(proxy);
        Memory::FetchLines(&fixture.Shape.Center, sizeof(fixture.Shape.Center));
        Memory::FetchLines(&fixture.Extents, sizeof(fixture.Extents));
    }
    // The first point of a manifold lies at its start, and its count and thresholds in its last bytes.
    if (const btPersistentManifold* held = HeldManifold(pair)) {
        constexpr std::size_t Tail = 64;
        __builtin_prefetch(pair.m_algorithm);
        Memory::FetchLines(held, sizeof(btManifoldPoint));
        Memory::FetchLines(reinterpret_cast<const char*>(held + 1) - Tail, Tail);
    }
}

} // namespace skerrow
