/*
 * Sorts the solver's input into groups with a union-find over body slots. Gather joins the two
 * bodies of each manifold and link, numbers the groups that something touches, counts each group's
 * share, turns the counts into starts and lays the items out run after run. The bracket operator
 * then cuts a group's three spans out of those arrays, so the spans hold only until the next
 * Gather.
 */
#include "engine/physics/bullet/ContactGroups.h"

#include "engine/physics/bullet/BodyMotion.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <numeric>
#include <utility>

namespace skerrow {

namespace {

// The cast is unchecked, so each body handed in has to be a BodyMotion, the one for the immovable
// world included.
int SlotOf(const btCollisionObject* body) {
    return static_cast<const BodyMotion*>(body)->SolveSlot;
}

/// Turns counts into where each run starts, with the end of the last one after them.
void CountToStarts(std::vector<int>& starts) {
    // Counts of 2, 0 and 3 become 0, 2, 2 and 5: an empty group starts where the next one does.
    int start = 0;
    for (int& count : starts)
        start += std::exchange(count, start);
    starts.push_back(start);
}

/// Lays the items out group after group, each group's in their first order.
template <class T>
void Distribute(std::span<T* const> items, const std::vector<int>& groups, const std::vector<int>& starts,
                std::vector<int>& next, std::vector<T*>& sorted) {
    // A copy of the starts, without the end, advances as items are placed, so the starts stay
    // intact for cutting the runs later.
    next.assign(starts.begin(), starts.end() - 1);
    sorted.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        sorted[next[groups[i]]++] = items[i];
}

} // namespace

int ContactGroups::Find(int slot) {
    // Each step points the slot at its leader's leader, so chains shorten as they are walked.
    while (Leaders[slot] != slot)
        slot = Leaders[slot] = Leaders[Leaders[slot]];
    return slot;
}

void ContactGroups::Join(int first, int second) {
    // An unmoving body joins nothing, so two boats against the same shore stay in separate groups.
    if (first < 0 || second < 0)
        return;
    first = Find(first);
    second = Find(second);
    if (first != second)
        Leaders[std::max(first, second)] = std::min(first, second);
}

// A constraint between two bodies that cannot move is still solved, for what it reports: those all go to one last
// group without bodies.
int ContactGroups::GroupOf(int first, int second, int fixedGroup) {
    // Where both move, Join has already put them under one leader, so either slot gives the same
    // group.
    const int slot = first >= 0 ? first : second;
    return slot >= 0 ? SlotGroups[Find(slot)] : fixedGroup;
}

void ContactGroups::Gather(std::span<BodyMotion* const> moving, std::span<btPersistentManifold* const> manifolds,
                           std::span<btTypedConstraint* const> links) {
    const int bodyCount = static_cast<int>(moving.size());
    Leaders.resize(bodyCount);
    std::iota(Leaders.begin(), Leaders.end(), 0);
    SlotGroups.assign(bodyCount, -1);
    for (const btPersistentManifold* manifold : manifolds)
        Join(SlotOf(manifold->getBody0()), SlotOf(manifold->getBody1()));
    for (const btTypedConstraint* link : links)
        Join(SlotOf(&link->getRigidBodyA()), SlotOf(&link->getRigidBodyB()));

    // Only bodies that something touches are given a group.
    int groupCount = 0;
    // The number is kept at the leader's slot alone, so it has to be looked up through Find.
    const auto touch = [&](int slot) {
        if (slot >= 0 && SlotGroups[Find(slot)] < 0)
            SlotGroups[Find(slot)] = groupCount++;
    };
    for (const btPersistentManifold* manifold : manifolds) {
        touch(SlotOf(manifold->getBody0()));
        touch(SlotOf(manifold->getBody1()));
    }
    for (const btTypedConstraint* link : links) {
        touch(SlotOf(&link->getRigidBodyA()));
        touch(SlotOf(&link->getRigidBodyB()));
    }

    // The extra entry, at groupCount, is for constraints without a moving body; its body count
    // stays 0.
    BodyStarts.assign(groupCount + 1, 0);
    ManifoldStarts.assign(groupCount + 1, 0);
    LinkStarts.assign(groupCount + 1, 0);
    for (int slot = 0; slot < bodyCount; ++slot)
        if (const int group = SlotGroups[Find(slot)]; group >= 0)
            ++BodyStarts[group];
    ManifoldGroups.clear();
    for (const btPersistentManifold* manifold : manifolds) {
        ManifoldGroups.push_back(GroupOf(SlotOf(manifold->getBody0()), SlotOf(manifold->getBody1()), groupCount));
        ++ManifoldStarts[ManifoldGroups.back()];
    }
    LinkGroups.clear();
    for (const btTypedConstraint* link : links) {
        LinkGroups.push_back(GroupOf(SlotOf(&link->getRigidBodyA()), SlotOf(&link->getRigidBodyB()), groupCount));
        ++LinkStarts[LinkGroups.back()];
    }
    for (std::vector<int>* starts : {&BodyStarts, &ManifoldStarts, &LinkStarts})
        CountToStarts(*starts);

    // If, of four bodies, 1 meets 3 and then 2 meets the shore, the starts are 0, 2, 3 and 3 and
    // the bodies 1, 3, 2; body 0 is left out.
    Next.assign(BodyStarts.begin(), BodyStarts.end() - 1);
    Bodies.resize(BodyStarts.back());
    for (int slot = 0; slot < bodyCount; ++slot)
        if (const int group = SlotGroups[Find(slot)]; group >= 0)
            Bodies[Next[group]++] = moving[slot];
    Distribute(manifolds, ManifoldGroups, ManifoldStarts, Next, Manifolds);
    Distribute(links, LinkGroups, LinkStarts, Next, Links);
}

ContactGroups::Group ContactGroups::operator[](int group) {
    const auto run = [&](auto& items, const std::vector<int>& starts) {
        return std::span(items).subspan(starts[group], starts[group + 1] - starts[group]);
    };
    return {run(Bodies, BodyStarts), run(Manifolds, ManifoldStarts), run(Links, LinkStarts)};
}

} // namespace skerrow
