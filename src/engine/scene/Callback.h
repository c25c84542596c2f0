#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <memory>

namespace skerrow {

namespace detail {

/// The part of every stored callable that keeps its owner's memory.
class Closure : public std::enable_shared_from_this<Closure> {
public:
    Closure(const Object* owner, std::shared_ptr<const void> sharedOwner);
    Closure(const Closure&) = delete;
    Closure& operator=(const Closure&) = delete;
    virtual ~Closure();

    /// Empties every closure whose owner is destroyed. An object that stores a callable of its own holds itself, and
    /// would otherwise never be freed. Called before each scene change.
    static void ReleaseOrphans();

    const Object* Owner() const { return KeptOwner; }

protected:
    virtual void Forget() = 0;

private:
    const Object* KeptOwner;
    std::shared_ptr<const void> SharedOwner;
    Closure* Previous = nullptr;
    Closure* Next = nullptr;
};

/// Calls with the arguments if the callable takes them, else with none.
template <class Result, class Callable, class... Args>
Result CallTolerantly(Callable& callable, Args&&... args) {
    if constexpr (std::is_invocable_v<Callable&, Args...>)
        return Result(callable(std::forward<Args>(args)...));
    else
        return Result(callable());
}

/// Gives a method its object, and leaves a lambda as it is.
template <class Owner, class Callable>
auto BindTo(Owner* owner, Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>)
        return std::bind_front(callable, owner);
    else
        return callable;
}

template <class Callable>
concept CapturesNothing = std::is_empty_v<Callable> || std::is_function_v<std::remove_pointer_t<Callable>>;

} // namespace detail

template <class Signature>
class Function;

/// A callable that is safe to store. It is made from an owner and one of its methods, `{this, &Bell::Ring}`, or a
/// lambda that captures that owner, `{this, [this] { ... }}`. It keeps the owner's memory, and still runs after the
/// owner is destroyed (until the scene after next). Only a callable that captures nothing may go without an owner.
/// The callable may leave out all of the parameters. Calling an empty one does nothing.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <detail::CapturesNothing Callable>
        requires std::is_invocable_v<Callable&, Args...> || std::is_invocable_v<Callable&>
    Function(Callable callable) : Function(nullptr, nullptr, callable) {}

    template <std::derived_from<Object> Owner, class Callable>
    Function(Owner* owner, Callable callable) : Function(owner, nullptr, detail::BindTo(owner, std::move(callable))) {}

    template <class Owner, class Callable>
    Function(const Ref<Owner>& owner, Callable callable) : Function(&*owner, std::move(callable)) {}

    template <class Owner, class Callable>
    Function(const Held<Owner>& owner, Callable callable) : Function(&*owner, std::move(callable)) {}

    template <class Owner, class Callable>
    Function(const std::shared_ptr<Owner>& owner, Callable callable)
        : Function(nullptr, owner, detail::BindTo(owner.get(), std::move(callable))) {}

    Result operator()(Args... args) const {
        // The call may assign to this very function.
        const std::shared_ptr<Stored> running = Target;
        return running && running->Call ? running->Call(std::forward<Args>(args)...) : Result();
    }

    explicit operator bool() const { return Target && Target->Call; }
    /// For naming the culprit in Guarded; null when the owner is no Object.
    const Object* Owner() const { return Target ? Target->Owner() : nullptr; }

private:
    struct Stored : detail::Closure {
        using Closure::Closure;
        void Forget() override { std::exchange(Call, nullptr); }

        std::function<Result(Args...)> Call;
    };

    template <class Callable>
    Function(const Object* owner, std::shared_ptr<const void> sharedOwner, Callable callable)
        : Target(std::make_shared<Stored>(owner, std::move(sharedOwner))) {
        Target->Call = [callable = std::move(callable)](Args... args) mutable {
            return detail::CallTolerantly<Result>(callable, std::forward<Args>(args)...);
        };
    }

    std::shared_ptr<Stored> Target;
};

template <class... Args>
using Callback = Function<void(Args...)>;

} // namespace skerrow
