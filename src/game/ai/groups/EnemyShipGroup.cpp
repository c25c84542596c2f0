/*
 * Moves a set of ships by giving each the same destination through its facade.
 * EnemyGroupingStrategy fills a group and stores a shared pointer to it in each unit, so the group
 * lives as long as some unit or caller still holds it. Members may contain empty Refs, which the
 * loops skip. Operations that a group does not support throw std::logic_error.
 */
#include "game/ai/groups/EnemyShipGroup.h"

#include "game/ai/groups/BrinkoUnitFacade.h"

#include <stdexcept>

namespace skerrow {
namespace {

[[noreturn]] void Unsupported(const char* operation) {
    throw std::logic_error(fmt::format("EnemyShipGroup.{} is not implemented", operation));
}

} // namespace

EnemyShipGroup::EnemyShipGroup(int capacity) {
    // A negative capacity would turn into a huge unsigned size and make reserve throw.
    Members.reserve(std::max(capacity, 0));
}

// Takes the list as it is, empty Refs included, and leaves each unit's transientGroup alone,
// unlike EnemyGroupingStrategy::Group.
EnemyShipGroup::EnemyShipGroup(const std::vector<Ref<BrinkoUnitFacade>>& units) : Members(units) {}

bool EnemyShipGroup::hasArrived() const {
    for (const Ref<BrinkoUnitFacade>& member : Members)
        if (member && !member->HasArrivedAtDestination())
            return false;
    return true;
}

BrinkoUnitFacade* EnemyShipGroup::ModelUnit() const {
    for (const Ref<BrinkoUnitFacade>& member : Members)
        if (member)
            return member.Get();
    return nullptr;
}

void EnemyShipGroup::Add(BrinkoUnitFacade& unit) {
    Members.emplace_back(&unit);
}

void EnemyShipGroup::MoveToInternal(Vec3 position, bool /*append*/) {
    if (Members.empty() || !ModelUnit())
        return;
    for (const Ref<BrinkoUnitFacade>& member : Members)
        if (member)
            member->MoveTo(position, false);
}

void EnemyShipGroup::Wait() {
    Unsupported("Wait");
}
void EnemyShipGroup::Resume() {
    Unsupported("Resume");
}
void EnemyShipGroup::Stop() {
    Unsupported("Stop");
}
void EnemyShipGroup::EnableMovementOrders() {
    Unsupported("EnableMovementOrders");
}
void EnemyShipGroup::DisableMovementOrders() {
    Unsupported("DisableMovementOrders");
}
void EnemyShipGroup::MoveAlongInternal() {
    Unsupported("MoveAlongInternal");
}

Vec3 EnemyShipGroup::GetFormationOffsetPos(int index, int size, float spacing) {
    // Keeps the index inside the five-entry tables: -1 becomes 0 and 7 becomes 4. The tables for
    // three and four ships repeat their last place to fill the unused slots.
    const int slot = std::min(std::max(index, 0), 4);
    Vec3 offset{0};
    switch (size) {
    case 2: offset = slot == 0 ? Vec3{-1, 0, 0} : Vec3{1, 0, 0}; break;
    case 3: {
        constexpr Vec3 places[] = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {1, 0, -1}, {1, 0, -1}};
        offset = places[slot];
        break;
    }
    case 4: {
        constexpr Vec3 places[] = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {0, 0, -1}, {0, 0, -1}};
        offset = places[slot];
        break;
    }
    case 5: {
        constexpr Vec3 places[] = {{0, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {-2, 0, -2}, {2, 0, -2}};
        offset = places[slot];
        break;
    }
    // For other sizes the offset stays zero, and so does the result.
    default: break;
    }
    // The spacing turns the offset rather than scaling it, as the formations have always had it.
    const Quat turn = FromEuler(offset.x * spacing, offset.y * spacing, offset.z * spacing);
    // A rotation keeps the length: slot 1 of three ships lies at (-1, 0, -1) before the turn and
    // stays about 1.41 from the centre, whatever the spacing.
    return turn * offset;
}

std::shared_ptr<EnemyShipGroup> EnemyGroupingStrategy::Group(const std::vector<Ref<BrinkoUnitFacade>>& units) const {
    std::shared_ptr<EnemyShipGroup> group = CreateGroup(static_cast<int>(units.size()));
    for (const Ref<BrinkoUnitFacade>& unit : units)
        if (unit) {
            group->Add(*unit);
            // Replaces the link to an earlier group, whose own Members list is not touched.
            unit->transientGroup = group;
        }
    return group;
}

} // namespace skerrow
