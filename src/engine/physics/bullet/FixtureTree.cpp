#include "engine/physics/bullet/FixtureTree.h"

#include "engine/physics/Collider.h"

#include <utility>

namespace skerrow {

namespace {

/// A moving fixture's box in its layer's tree is this much larger than it, so that the tree changes only once it has
/// gone that far.
constexpr float LeafMargin = 0.1f;

} // namespace

FixtureTree::FixtureTree() {
    Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
}

// Layers and the like are left to each step, so that changing them never has to rebuild pairs.
bool FixtureTree::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    return FixtureOf(first).Carrier() != FixtureOf(second).Carrier();
}

void FixtureTree::Place(Fixture& fixture) {
    const Vec3 extents = fixture.Shape.Extents() + gContactBreakingThreshold;
    const btVector3 min = ToBullet(fixture.Shape.Center - extents);
    const btVector3 max = ToBullet(fixture.Shape.Center + extents);
    if (btBroadphaseProxy* proxy = fixture.getBroadphaseHandle())
        Broadphase.setAabb(proxy, min, max, &Dispatcher);
    else
        fixture.setBroadphaseHandle(Broadphase.createProxy(min, max, 0, static_cast<btCollisionObject*>(&fixture),
                                                           btBroadphaseProxy::DefaultFilter,
                                                           btBroadphaseProxy::AllFilter, &Dispatcher));
    PlaceOnLayer(fixture, btDbvtVolume::FromMM(min, max));
}

void FixtureTree::Remove(Fixture& fixture) {
    if (btBroadphaseProxy* proxy = fixture.getBroadphaseHandle())
        Broadphase.destroyProxy(proxy, &Dispatcher);
    fixture.setBroadphaseHandle(nullptr);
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

btPersistentManifold* FixtureTree::Collide(btBroadphasePair& pair) {
    for (btBroadphaseProxy* proxy : {pair.m_pProxy0, pair.m_pProxy1})
        if (FixtureOf(proxy).PrepareSolid())
            Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &Dispatcher);

    btCollisionDispatcher::defaultNearCallback(pair, Dispatcher, btDispatcherInfo());
    Manifolds.resize(0);
    if (pair.m_algorithm)
        pair.m_algorithm->getAllContactManifolds(Manifolds);
    return Manifolds.size() > 0 && Manifolds[0]->getNumContacts() > 0 ? Manifolds[0] : nullptr;
}

void FixtureTree::Part(btBroadphasePair& pair) {
    if (!pair.m_algorithm)
        return;
    Manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(Manifolds);
    for (int i = 0; i < Manifolds.size(); ++i)
        Manifolds[i]->clearManifold();
}

} // namespace skerrow
