#include "engine/physics/bullet/FixtureTree.h"

#include "engine/physics/Collider.h"

#include <utility>

namespace skerrow {

namespace {

/// A moving fixture's box in its layer's tree is this much larger than it, so that the tree changes only once it has
/// gone that far.
constexpr float LeafMargin = 0.1f;
/// Likewise for the pair search, whose every move of a box looks for new pairs. A box this much larger brings it some
/// more pairs to pass over, but in a crowd spares it far more searches.
constexpr float PairMargin = 0.4f;

// Whether a pair's points held anything when last looked at lies in the pair itself, which the pair search reads
// anyway, in a field that Bullet's pair cache leaves unused and clears whenever it makes a pair.
bool HeldPoints(const btBroadphasePair& pair) {
    return pair.m_internalTmpValue != 0;
}

void NoteHeldPoints(btBroadphasePair& pair, bool holdsPoints) {
    pair.m_internalTmpValue = holdsPoints ? 1 : 0;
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
    NoteHeldPoints(pair, holdsPoints);
    return Manifolds.size() > 0 && Manifolds[0]->getNumContacts() > 0 ? Manifolds[0] : nullptr;
}

// In a crowd most close pairs have parted long ago, and reaching their points again every step would cost more than
// all the rest of the pair search.
void FixtureTree::Part(btBroadphasePair& pair) {
    if (!HeldPoints(pair))
        return;
    NoteHeldPoints(pair, false);
    if (!pair.m_algorithm)
        return;
    Manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(Manifolds);
    for (int i = 0; i < Manifolds.size(); ++i)
        Manifolds[i]->clearManifold();
}

} // namespace skerrow
