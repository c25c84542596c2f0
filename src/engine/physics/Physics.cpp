/*
 * Answers overlap and cast queries against the tree of fixtures. The public functions build a
 * volume and hand it to Overlap, Cast or CastAll. These ask PhysicsWorld for the current tree,
 * which first brings stale fixtures on the masked layers up to date, then test each candidate's
 * exact shape. Results are put in a fixed order before any limit cuts them, so they do not hang on
 * the order in which the tree is walked.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace skerrow {

namespace {

bool Admits(const Fixture& fixture, LayerMask mask, Triggers triggers) {
    return mask.Has(fixture.Source.Self().Layer()) && (triggers == Triggers::Include || !fixture.Source.IsTrigger);
}

template <class T>
void KeepFirst(Found<T>& found, int limit) {
    // Compares signed with unsigned correctly: a limit of -1 stays below any size and leaves the
    // list empty, rather than turning into a huge number.
    if (std::cmp_greater(found.size(), limit))
        found.resize(static_cast<std::size_t>(std::max(limit, 0)));
}

Found<Collider*> Overlap(const Volume& volume, LayerMask mask, int limit, Triggers triggers) {
    Found<Collider*> found;
    PhysicsWorld::Get().CurrentTree(mask).ForEachNear(volume, mask, [&](Fixture& fixture) {
        // The tree only offers what is near, so the shape itself decides.
        if (Admits(fixture, mask, triggers) && volume.Overlaps(fixture.Shape))
            found.push_back(&fixture.Source);
    });
    // Sorted before the cut, so that a limit of 1 keeps the lowest id and not just the first one
    // found.
    std::ranges::sort(found, {}, &Collider::InstanceId);
    KeepFirst(found, limit);
    return found;
}

template <class Visit>
void ForEachHit(const Volume& mover, Vec3 direction, float distance, LayerMask mask, Triggers triggers, Visit visit) {
    // Makes the distance a true length: direction (0, 0, 5) with distance 2 reaches 2 units, not
    // 10.
    direction = Normalized(direction);
    PhysicsWorld::Get().CurrentTree(mask).ForEachAlong(mover, direction, distance, mask, [&](Fixture& fixture) {
        if (!Admits(fixture, mask, triggers))
            return;
        // Hits are passed on in the order the tree yields them, so the caller must pick or sort.
        if (const auto impact = Sweep(mover, direction, distance, fixture.Shape))
            visit(CastHit{&fixture.Source, impact->Distance, impact->Point, impact->Normal});
    });
}

// Several colliders may be hit at the same distance, such as 0 for a sphere that starts inside two
// of them. The lower id then wins, which keeps the result the same from run to run of the walk.
bool IsNearer(const CastHit& first, const CastHit& second) {
    return first.Distance != second.Distance ? first.Distance < second.Distance
                                             : first.Collider->InstanceId() < second.Collider->InstanceId();
}

std::optional<CastHit> Cast(const Volume& mover, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
    std::optional<CastHit> nearest;
    ForEachHit(mover, direction, distance, mask, triggers, [&](const CastHit& hit) {
        // Keeps just the best hit so far, so a single cast builds no list.
        if (!nearest || IsNearer(hit, *nearest))
            nearest = hit;
    });
    return nearest;
}

Found<CastHit> CastAll(const Volume& mover, Vec3 direction, float distance, LayerMask mask, int limit,
                       Triggers triggers) {
    Found<CastHit> hits;
    ForEachHit(mover, direction, distance, mask, triggers, [&](const CastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
    // The limit trims the finished list; it does not shorten the search.
    KeepFirst(hits, limit);
    return hits;
}

} // namespace

namespace Physics {

Found<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, int limit, Triggers triggers) {
    return Overlap(Volume::Sphere(center, radius), mask, limit, triggers);
}

Found<Collider*> OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask, int limit, Triggers triggers) {
    return Overlap(Volume::Capsule(start, end, radius), mask, limit, triggers);
}

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
    // A ray is a sphere of radius 0 and takes the same path.
    return CastSphere(origin, 0, direction, distance, mask, triggers);
}

std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                                  Triggers triggers) {
    return Cast(Volume::Sphere(origin, radius), direction, distance, mask, triggers);
}

std::optional<CastHit> CastCapsule(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance, LayerMask mask,
                                   Triggers triggers) {
    return Cast(Volume::Capsule(start, end, radius), direction, distance, mask, triggers);
}

Found<CastHit> CastRayAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask, int limit, Triggers triggers) {
    return CastSphereAll(origin, 0, direction, distance, mask, limit, triggers);
}

Found<CastHit> CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask, int limit,
                             Triggers triggers) {
    return CastAll(Volume::Sphere(origin, radius), direction, distance, mask, limit, triggers);
}

Found<CastHit> CastCapsuleAll(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance, LayerMask mask,
                              int limit, Triggers triggers) {
    return CastAll(Volume::Capsule(start, end, radius), direction, distance, mask, limit, triggers);
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    // Both colliders note it, because PhysicsWorld asks only one of a pair, and which one depends
    // on the order it meets them in.
    first.SetIgnoring(second, ignore);
    second.SetIgnoring(first, ignore);
}

// PhysicsWorld applies this to its bodies at the start of each solve, with y pointing up.
Vec3 Gravity() {
    return {0, -9.81f, 0};
}

} // namespace Physics

} // namespace skerrow
