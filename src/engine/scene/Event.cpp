/*
 * Keeps an event's wired calls and listeners, and calls them. Removing a listener only empties its
 * Call; Prune erases dead entries, and only while no raise is in progress, so indexes hold when a
 * listener adds, removes or raises again.
 */
#include "engine/scene/Event.h"

#include "engine/base/Statics.h"
#include "engine/scene/TypeInfo.h"

#include <algorithm>

namespace skerrow {
namespace {

/// Counts resets: a listener without an owner belongs to the launch in which it was added.
constinit uint32_t CurrentLaunch = 0;

const ResetHook endOwnerlessListeners([] { ++CurrentLaunch; });

} // namespace

bool EventBase::Listener::IsLive() const {
    return Call && (Owner ? detail::IsAlive(Owner) : Launch == CurrentLaunch);
}

EventBase& EventBase::operator=(const EventBase& other) {
    // Copied first, since the other event may be this one and Clear empties its list.
    std::vector<WiredCall> wired = other.Wired;
    Clear();
    Wired = std::move(wired);
    return *this;
}

void EventBase::AddListener(ObjectId owner, Key key, Thunk call) {
    // An event that is never raised would otherwise gather the dead for ever.
    if (Listeners.size() == Listeners.capacity())
        Prune();
    Listeners.push_back({owner, CurrentLaunch, key, std::make_shared<Thunk>(std::move(call))});
}

void EventBase::RemoveListener(ObjectId owner, Key key) {
    // Finds the first live match only, so a method that was added twice has to be removed twice.
    const auto found = std::ranges::find_if(Listeners, [&](const Listener& listener) {
        return listener.Owner == owner && listener.Method == key && listener.IsLive();
    });
    if (found != Listeners.end())
        found->Call = nullptr;
}

void EventBase::RemoveAll(const Object* owner) {
    for (Listener& listener : Listeners)
        if (listener.Owner == owner->InstanceId())
            listener.Call = nullptr;
}

void EventBase::Clear() {
    Wired.clear();
    for (Listener& listener : Listeners)
        listener.Call = nullptr;
    Prune();
}

bool EventBase::IsEmpty() const {
    return Wired.empty() && std::ranges::none_of(Listeners, &Listener::IsLive);
}

void EventBase::CallWired(const Argument& raised) {
    for (size_t i = 0; i < Wired.size(); ++i) {
        // A copy, because the call may change Wired. The size is read anew on each turn for the
        // same reason.
        const WiredCall call = Wired[i];
        // A value wired in content goes before the raised one: wired with 5 and raised with 2, the
        // operation gets 5.
        const bool hasOwnArgument = !std::holds_alternative<std::monostate>(call.Value);
        if (Object* target = call.Target)
            Guarded(target, [&] { call.Operation->Call(*target, hasOwnArgument ? call.Value : raised); });
    }
}

void EventBase::CallListeners(void* values) {
    ++RaisesInProgress;
    // The count is fixed here, so listeners added during the raise wait for the next one. Access
    // is by index because adding may move the vector's storage.
    for (size_t i = 0, count = Listeners.size(); i < count; ++i) {
        if (!Listeners[i].IsLive())
            continue;
        const std::shared_ptr<Thunk> call = Listeners[i].Call;
        Guarded(Object::WithId(Listeners[i].Owner), [&] { (*call)(values); });
    }
    --RaisesInProgress;
    // Inside a nested raise the counter is still above zero, so the erasing is left to the
    // outermost one.
    Prune();
}

void EventBase::Prune() {
    if (RaisesInProgress == 0)
        std::erase_if(Listeners, [](const Listener& listener) { return !listener.IsLive(); });
}

} // namespace skerrow
