#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Message.h"

#include <array>
#include <cstring>
#include <vector>

namespace skerrow {

/// What all events share, whatever they carry.
class EventBase {
public:
    EventBase() = default;
    /// Only what content wired is copied: listeners belong to the event they were added to.
    EventBase(const EventBase& other) : Wired(other.Wired) {}
    EventBase& operator=(const EventBase& other);

    /// Removes one listener that was added with this method.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveListener(owner->InstanceId(), KeyOf(method));
    }
    template <class Result, class... Parameters>
    void Remove(Result (*function)(Parameters...)) {
        RemoveListener(0, KeyOf(function));
    }
    /// Removes all of the owner's listeners, lambdas included.
    void RemoveAll(const Object* owner);
    /// Removes every listener and wired call.
    void Clear();
    bool IsEmpty() const;

    /// Made before the listeners are called.
    std::vector<WiredCall> Wired;

protected:
    using Key = std::array<uintptr_t, 2>;
    /// Takes the raised values as a tuple of references.
    using Thunk = std::function<void(void* values)>;

    template <class Callable>
    static Key KeyOf(Callable callable) {
        Key key{};
        if constexpr (!std::is_class_v<Callable>)
            std::memcpy(key.data(), &callable, sizeof callable);
        return key;
    }

    void AddListener(ObjectId owner, Key key, Thunk call);
    void CallWired(const Argument& raised);
    void CallListeners(void* values);

private:
    struct Listener {
        ObjectId Owner;
        uint32_t Launch;
        Key Method;
        /// Null once removed. Shared, so that it survives removing itself.
        std::shared_ptr<Thunk> Call;

        bool IsLive() const;
    };

    void RemoveListener(ObjectId owner, Key key);
    void Prune();

    std::vector<Listener> Listeners;
    int RaisesInProgress = 0;
};

/// A list of listeners, called in the order added. A listener ends with its owner, and may leave out all of the
/// parameters. One removed during a raise is not called; one added is first called by the next raise. A listener
/// that throws is logged and the rest still run. As a reflected field, content can wire operations to it.
template <class... Args>
class Event : public EventBase {
public:
    /// `Add(this, &Bell::Ring)` or `Add(this, [this] { ... })`.
    template <std::derived_from<Object> Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        const Key key = KeyOf(callable);
        AddListener(owner->InstanceId(), key, Unpacking(detail::BindTo(owner, std::move(callable))));
    }

    /// A listener without an owner lasts until it is removed, the event is cleared or the engine is reset.
    template <detail::CapturesNothing Callable>
    void Add(Callable callable) {
        AddListener(0, KeyOf(callable), Unpacking(callable));
    }

    /// Replaces every listener and wired call with this one.
    template <class Owner, class Callable>
    void Set(Owner* owner, Callable callable) {
        Clear();
        Add(owner, std::move(callable));
    }

    void Raise(Args... args) {
        if (!Wired.empty())
            CallWired(FirstArgument(args...));
        Values values(args...);
        CallListeners(&values);
    }

private:
    using Values = std::tuple<Args&...>;

    template <class Callable>
    static Thunk Unpacking(Callable callable) {
        return [callable = std::move(callable)](void* values) mutable {
            std::apply([&](Args&... args) { detail::CallTolerantly<void>(callable, args...); },
                       *static_cast<Values*>(values));
        };
    }

    static Argument FirstArgument(auto&...) { return {}; }
    template <class First>
        requires std::is_same_v<First, bool> || std::is_same_v<First, int> || std::is_same_v<First, float>
    static Argument FirstArgument(First& first) {
        return first;
    }
};

} // namespace skerrow
