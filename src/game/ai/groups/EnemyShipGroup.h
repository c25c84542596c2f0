#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace skerrow {

class BrinkoUnitFacade;

/// Ships that sail together: every member is sent to the same destination.
class EnemyShipGroup {
public:
    explicit EnemyShipGroup(int capacity);
    explicit EnemyShipGroup(const std::vector<Ref<BrinkoUnitFacade>>& units);

    std::vector<Ref<BrinkoUnitFacade>> Members;

    /// True once every member has arrived, and for an empty group.
    bool hasArrived() const;
    int groupCount() const { return static_cast<int>(Members.size()); }
    int memberCount() const { return static_cast<int>(Members.size()); }
    /// The group itself, whatever the index.
    EnemyShipGroup& operator[](int /*index*/) { return *this; }
    /// The member whose pace the group keeps: the first that still exists.
    BrinkoUnitFacade* ModelUnit() const;

    void Add(BrinkoUnitFacade& unit);
    /// Replaces each member's orders; `append` is not passed on.
    void MoveToInternal(Vec3 position, bool append);

    // A group is moved only as a whole; these are not for it, and nothing calls them.
    [[noreturn]] void Wait();
    [[noreturn]] void Resume();
    [[noreturn]] void Stop();
    [[noreturn]] void EnableMovementOrders();
    [[noreturn]] void DisableMovementOrders();
    [[noreturn]] void MoveAlongInternal();

    /// The place of one member in a small formation, turned by the spacing.
    static Vec3 GetFormationOffsetPos(int index, int size, float spacing);
};

/// Puts AI ships into the game's own ship groups.
class EnemyGroupingStrategy {
public:
    virtual ~EnemyGroupingStrategy() = default;

    std::shared_ptr<EnemyShipGroup> CreateGroup(int capacity) const {
        return std::make_shared<EnemyShipGroup>(capacity);
    }
    EnemyGroupingStrategy& CreateStrategy() { return *this; }
    /// Makes one group of the units and tells each of it.
    std::shared_ptr<EnemyShipGroup> Group(const std::vector<Ref<BrinkoUnitFacade>>& units) const;
};

} // namespace skerrow
