#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace skerrow {

class Component;

namespace detail {

/// A started routine together with the routines it is waiting inside.
struct Strand;

enum class Wake { Frame, FrameEnd, PhysicsStep, Time, RealTime, Condition };

struct Condition {
    bool (*Test)(void* context) = nullptr;
    void* Context = nullptr;
};

void Sleep(Strand& strand, std::coroutine_handle<> resumeAt, Wake wake, float seconds = 0, Condition condition = {});

struct PromiseBase : SmallAllocated {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
            return ended.promise().Caller;
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    Strand* RunsOn = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
    Held<const Object> Owner;
    std::shared_ptr<const void> SharedOwner;
};

template <class Result>
struct PromiseOf : PromiseBase {
    void return_value(Result value) { Value = std::move(value); }
    Result TakeResult() { return std::move(*Value); }

    std::optional<Result> Value;
};

template <>
struct PromiseOf<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

/// Wakes by one of the scheduler's own rules.
struct Wait : std::suspend_always {
    Wait(Wake until, float duration = 0) : Rule(until), Duration(duration) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Sleep(*routine.promise().RunsOn, routine, Rule, Duration);
    }

    Wake Rule;
    float Duration;
};

} // namespace detail

/// Work that goes on over many frames: the result of a function that uses `co_await`. It does nothing until it is
/// started (Component::StartRoutine) or awaited by another routine, which gets its result or what it threw.
///
/// A member routine keeps its object's memory. Parameters are taken by value, and objects as Ref; a raw pointer or
/// reference must not be kept across a `co_await`.
template <class Result>
class [[nodiscard]] RoutineOf {
public:
    RoutineOf() = default;
    RoutineOf(std::coroutine_handle<> frame, detail::PromiseOf<Result>& promise) : Frame(frame), Promise(&promise) {}
    RoutineOf(RoutineOf&& other) noexcept : Frame(std::exchange(other.Frame, {})), Promise(other.Promise) {}

    ~RoutineOf() {
        if (Frame)
            Frame.destroy();
    }

    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(Frame, other.Frame);
        std::swap(Promise, other.Promise);
        return *this;
    }

    /// An empty routine, `Routine()`, ends at once.
    explicit operator bool() const { return static_cast<bool>(Frame); }

    bool await_ready() const { return !Frame; }

    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) const {
        Promise->RunsOn = caller.promise().RunsOn;
        Promise->Caller = caller;
        return Frame;
    }

    Result await_resume() const {
        if (!Frame)
            return Result();
        if (Promise->Failure)
            std::rethrow_exception(Promise->Failure);
        return Promise->TakeResult();
    }

private:
    friend class Scheduler;

    std::coroutine_handle<> Frame;
    detail::PromiseOf<Result>* Promise = nullptr;
};

using Routine = RoutineOf<void>;

/// A started routine. It tests true while that runs; awaiting it waits until it ends or is stopped.
class RoutineHandle {
public:
    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait. Harmless when it is not running.
    void Stop() const;

    bool await_ready() const { return !*this; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Join(*routine.promise().RunsOn, routine);
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    void Join(detail::Strand& waiter, std::coroutine_handle<> resumeAt) const;

    detail::Strand* Target = nullptr;
    uint32_t Use = 0;
};

/// Starts a routine that no component hosts: only its handle stops it, and it outlasts the scene.
RoutineHandle StartUnhostedRoutine(Routine routine);

// What a routine can wait for. The timed waits last at least until the next frame.
[[nodiscard]] inline detail::Wait NextFrame() {
    return {detail::Wake::Frame};
}
[[nodiscard]] inline detail::Wait EndOfFrame() {
    return {detail::Wake::FrameEnd};
}
[[nodiscard]] inline detail::Wait NextPhysicsStep() {
    return {detail::Wake::PhysicsStep};
}
[[nodiscard]] inline detail::Wait Seconds(float scaled) {
    return {detail::Wake::Time, scaled};
}
[[nodiscard]] inline detail::Wait RealSeconds(float real) {
    return {detail::Wake::RealTime, real};
}

/// `co_await Until([&] { return Ready; })` asks at once and then every frame.
template <class Predicate>
class [[nodiscard]] Until {
public:
    explicit Until(Predicate predicate) : Holds(std::move(predicate)) {}

    bool await_ready() { return static_cast<bool>(Holds()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        const auto test = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        detail::Sleep(*routine.promise().RunsOn, routine, detail::Wake::Condition, 0, {test, this});
    }
    void await_resume() const {}

private:
    Predicate Holds;
};

namespace detail {

template <class Result, class... Parameters>
struct Promise : PromiseOf<Result> {
    static_assert((!std::is_reference_v<Parameters> && ...), "a routine takes its parameters by value");

    RoutineOf<Result> get_return_object() { return {std::coroutine_handle<Promise>::from_promise(*this), *this}; }
};

/// For a member function, whose first parameter is `*this`.
template <class Result, class Self, class... Parameters>
struct Promise<Result, Self&, Parameters...> : PromiseOf<Result> {
    static_assert((!std::is_reference_v<Parameters> && ...), "a routine takes its parameters by value");

    Promise(Self& self, const Parameters&...) {
        if constexpr (std::is_base_of_v<Object, Self>)
            this->Owner = &self;
        else if constexpr (requires { self.shared_from_this(); })
            this->SharedOwner = self.shared_from_this();
        else
            static_assert(std::is_empty_v<Self>,
                          "a member routine's class must be an Object or be held by shared_ptr "
                          "(enable_shared_from_this), and a routine is never a capturing lambda");
    }

    RoutineOf<Result> get_return_object() { return {std::coroutine_handle<Promise>::from_promise(*this), *this}; }
};

} // namespace detail
} // namespace skerrow

template <class Result, class... Parameters>
struct std::coroutine_traits<skerrow::RoutineOf<Result>, Parameters...> {
    using promise_type = skerrow::detail::Promise<Result, Parameters...>;
};
