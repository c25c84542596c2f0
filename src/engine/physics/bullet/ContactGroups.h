#pragma once

#include <span>
#include <vector>

class btCollisionObject;
class btPersistentManifold;
class btTypedConstraint;

namespace skerrow {

class BodyMotion;

/// Parts what the solver is given into groups that share no moving body. Solving them one by one plays out exactly
/// as one solve of everything, since no impulse passes from one group to another; yet each group's bodies and rows
/// stay in the cache through all of the solver's passes, and a body that touches nothing is left out altogether.
class ContactGroups {
public:
    struct Group {
        std::span<btCollisionObject*> Bodies;
        std::span<btPersistentManifold*> Manifolds;
        std::span<btTypedConstraint*> Links;
    };

    /// The moving bodies must have their places in the list as their `SolveSlot`, and every other body -1. Manifolds
    /// and links keep their order within each group.
    void Gather(std::span<BodyMotion* const> moving, std::span<btPersistentManifold* const> manifolds,
                std::span<btTypedConstraint* const> links);

    /// The last group holds the constraints that no moving body takes part in, and no bodies.
    int Count() const { return static_cast<int>(BodyStarts.size()) - 1; }
    Group operator[](int group);

private:
    int Find(int slot);
    void Join(int first, int second);
    int GroupOf(int first, int second, int fixedGroup);

    /// By slot: the slot that stands for its group so far, and the group it ends up in.
    std::vector<int> Leaders;
    std::vector<int> SlotGroups;
    // Each group's share of these runs from its start to the next group's.
    std::vector<btCollisionObject*> Bodies;
    std::vector<btPersistentManifold*> Manifolds;
    std::vector<btTypedConstraint*> Links;
    std::vector<int> BodyStarts, ManifoldStarts, LinkStarts;
    /// Where each manifold and link goes, and where the next of each group goes.
    std::vector<int> ManifoldGroups, LinkGroups, Next;
};

} // namespace skerrow
