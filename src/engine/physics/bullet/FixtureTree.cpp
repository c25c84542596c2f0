#include "engine/physics/bullet/FixtureTree.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <utility>

namespace skerrow {

namespace {

/// A moving fixture's box in its layer's tree is this much larger than it, so that the tree changes only once it has
/// gone that far.
constexpr float LeafMargin = 0.1f;
/// Likewise for the pair search, whose every move of a box looks for new pairs. A box this much larger brings it some
/// more pairs to pass over, but in a crowd spares it far more searches.
constexpr float PairMargin = 0.4f;
bool Lists(const Fixture& fixture, const Fixture& partner) {
    return std::ranges::find(fixture.PointPartners, &partner) != fixture.PointPartners.end();
}

} // namespace

FixtureTree::FixtureTree() {
    Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

// Layers and the like are left to each step, so that changing them never has to rebuild pairs.
bool FixtureTree::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return FixtureOf(first).Carrier() != FixtureOf(second).Carrier();
}

void FixtureTree::Place(Fixture& fixture) {
    const Vec3 extents = fixture.Extents + gContactBreakingThreshold;
    const Vec3 min = fixture.Shape.Center - extents;
    const Vec3 max = fixture.Shape.Center + extents;
    PlaceOnLayer(fixture, btDbvtVolume::FromMM(ToBullet(min), ToBullet(max)));
    if (!fixture.IsTrigger) {
        RemoveFromTriggers(fixture);
        PlaceInPairs(fixture, min, max);
    } else if (fixture.TriggerSlot < 0) {
        RemoveFromPairs(fixture);
        fixture.TriggerSlot = static_cast<int>(TriggerList.size());
        TriggerList.push_back(&fixture);
    }
}

void FixtureTree::Remove(Fixture& fixture) {
    RemoveFromPairs(fixture);
    RemoveFromTriggers(fixture);
    RemoveFromLayer(fixture);
}

void FixtureTree::Restart() {
    Broadphase.resetPool(&Dispatcher);
    for (btDbvt& tree : Layers)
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

void FixtureTree::RemoveFromLayer(Fixture& fixture) {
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
    for (Fixture* partner : fixture.PointPartners)
        std::erase(partner->PointPartners, &fixture);
    fixture.PointPartners.clear();
}

void FixtureTree::RemoveFromTriggers(Fixture& fixture) {
    if (fixture.TriggerSlot < 0)
        return;
    Fixture& last = *TriggerList.back();
    last.TriggerSlot = fixture.TriggerSlot;
    TriggerList[fixture.TriggerSlot] = &last;
    TriggerList.pop_back();
    fixture.TriggerSlot = -1;
}

btPersistentManifold* FixtureTree::Collide(btBroadphasePair& pair) {
    for (btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1})
        if (FixtureOf(proxy).PrepareSolid())
            Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &Dispatcher);

    btCollisionDispatcher::defaultNearCallback(pair, Dispatcher, btDispatcherInfo());
    Manifolds.resize(0);
    if (pair.m_algorithm)
        pair.m_algorithm->getAllContactManifolds(Manifolds);
    bool holdsPoints = false;
    for (int i = 0; i < Manifolds.size(); ++i)
        holdsPoints = holdsPoints || Manifolds[i]->getNumContacts() > 0;
    NoteHeldPoints(FixtureOf(pair.m_pProxy0), FixtureOf(pair.m_pProxy1), holdsPoints);
    return Manifolds.size() > 0 && Manifolds[0]->getNumContacts() > 0 ? Manifolds[0] : nullptr;
}

// In a crowd most close pairs have parted long ago, and reaching their points again every step would cost more than
// all the rest of the pair search.
void FixtureTree::Part(btBroadphasePair& pair) {
    Fixture& first = FixtureOf(pair.m_pProxy0);
    Fixture& second = FixtureOf(pair.m_pProxy1);
    if (!Lists(first, second))
        return;
    NoteHeldPoints(first, second, false);
    if (!pair.m_algorithm)
        return;
    Manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(Manifolds);
    for (int i = 0; i < Manifolds.size(); ++i)
        Manifolds[i]->clearManifold();
}

void FixtureTree::NoteHeldPoints(Fixture& first, Fixture& second, bool holdsPoints) {
    if (Lists(first, second) == holdsPoints)
        return;
    if (holdsPoints) {
        first.PointPartners.push_back(&second);
        second.PointPartners.push_back(&first);
    } else {
        std::erase(first.PointPartners, &second);
        std::erase(second.PointPartners, &first);
    }
}

} // namespace skerrow
