/*
 * Tracks living objects through a fixed slot table and one registry, and keeps destruction apart
 * from freeing. Construction claims a slot and builds the id from it; Expire vacates the slot, so
 * handles that compare ids see the object as gone while its memory remains. Destroy queues the id
 * for Collect, whereas DestroyNow tears down at once. Collect works off the doomed ids first, then
 * deletes objects whose hold count fell to zero.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace skerrow {

// Constant-initialised, so statics in other files can create objects and test handles before main.
constinit detail::ObjectSlot detail::ObjectSlots[1 << ObjectSlotBits]{};

namespace {

struct Registry {
    uint64_t LastSerial = 0;
    uint32_t SlotsUsed = 0;
    size_t InMemory = 0;
    std::vector<uint32_t> FreeSlots;
    std::vector<ObjectId> Doomed;
    std::vector<const Object*> Unheld;
};

/// Never destructed, since handles in other statics let go of their objects while the process exits.
Registry& Objects() {
    static Registry& registry = *new Registry;
    return registry;
}

uint32_t TakeSlot(Registry& registry) {
    if (registry.FreeSlots.empty()) {
        if (registry.SlotsUsed == std::size(detail::ObjectSlots))
            throw std::length_error("there are too many objects");
        return registry.SlotsUsed++;
    }
    const uint32_t slot = registry.FreeSlots.back();
    registry.FreeSlots.pop_back();
    return slot;
}

} // namespace

Object::Object() {
    Registry& registry = Objects();
    // The serial sits above the 20 slot bits, so a reused slot still yields a new, larger id:
    // serial 3 in slot 2 gives 3 * 1048576 + 2 = 3145730.
    Identity = ++registry.LastSerial << detail::ObjectSlotBits | TakeSlot(registry);
    detail::SlotOf(Identity) = {Identity, this};
    ++registry.InMemory;
}

Object::~Object() {
    Expire();
    --Objects().InMemory;
}

void Object::Expire() {
    // The slot may already belong to a newer object; without this test a second call, such as the
    // destructor's, would evict it and list the slot as free twice.
    if (IsDestroyed())
        return;
    Doomed = TornDown = true;
    detail::ObjectSlot& slot = detail::SlotOf(Identity);
    slot = {};
    Objects().FreeSlots.push_back(static_cast<uint32_t>(&slot - detail::ObjectSlots));
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo type("Object", nullptr, nullptr, 0, {});
    return type;
}

const TypeInfo& Object::RuntimeType() const {
    return StaticType();
}
std::string_view Object::ClassName() const {
    return RuntimeType().Name;
}
bool Object::IsA(const TypeInfo& type) const {
    return RuntimeType().IsA(type);
}
std::string Object::DebugName() const {
    return std::string(ClassName());
}

void Destroy(Object* object) {
    if (object)
        Lifetimes::Doom(*object);
}

void DestroyNow(Object* object) {
    if (object)
        Lifetimes::TearDown(*object);
}

void DestroyAfter(Object* object, float scaledSeconds) {
    if (object)
        Scheduler::CallAfter(*object, scaledSeconds, {}, Scheduler::Then::DestroyOwner);
}

void ReportFailure(const Object* culprit, const std::exception& failure) {
    if (culprit)
        Log::Error("{}: {}", culprit->DebugName(), failure.what());
    else
        Log::Error("{}", failure.what());
}

void detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    throw std::logic_error(fmt::format("reached through a reference to a {} that {}", Trim(TypeName(pointerType), "*"),
                                       wasSet ? "has been destroyed" : "was never set"));
}

void Lifetimes::Doom(Object& object) {
    // Queues the id, not the pointer, so an object that is gone by the time of Collect is looked
    // up as null and skipped.
    if (!std::exchange(object.Doomed, true))
        Objects().Doomed.push_back(object.Identity);
}

bool Lifetimes::BeginTearDown(Object& object) {
    object.Doomed = true;
    return !std::exchange(object.TornDown, true);
}

void Lifetimes::TearDown(Object& object) {
    if (BeginTearDown(object))
        object.TearDown();
}

void Lifetimes::QueueCollection(const Object& object) {
    if (!std::exchange(object.AwaitsCollection, true))
        Objects().Unheld.push_back(&object);
}

void Lifetimes::Collect() {
    Registry& registry = Objects();
    // Both lists grow while they are worked off: a hook destroys more, a destructor lets go of more.
    while (!registry.Doomed.empty() || !registry.Unheld.empty()) {
        // Indexed, with the size read anew each round, because a teardown may append to the list
        // and move its storage.
        for (size_t i = 0; i < registry.Doomed.size(); ++i)
            DestroyNow(Object::WithId(registry.Doomed[i]));
        registry.Doomed.clear();

        while (!registry.Unheld.empty()) {
            const Object* object = registry.Unheld.back();
            registry.Unheld.pop_back();
            // Cleared before the count is checked, so an object that was picked up again can be
            // queued at its next release.
            object->AwaitsCollection = false;
            if (object->Holds == 0)
                delete object;
        }
    }
}

void Lifetimes::DestroyEverything() {
    for (Object* object : Living())
        Doom(*object);
    Collect();
}

std::vector<Object*> Lifetimes::Living() {
    std::vector<Object*> living;
    for (const detail::ObjectSlot& slot : std::span(detail::ObjectSlots, Objects().SlotsUsed))
        if (slot.Occupant)
            living.push_back(slot.Occupant);
    // Slots are reused out of order, but the serial in an id's high bits makes id order creation
    // order.
    std::ranges::sort(living, [](const Object* a, const Object* b) { return a->InstanceId() < b->InstanceId(); });
    return living;
}

size_t Lifetimes::CountInMemory() {
    return Objects().InMemory;
}

} // namespace skerrow
