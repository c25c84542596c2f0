#pragma once

#include <functional>
#include <type_traits>

namespace skerrow {

/// Registers work that puts process-wide state back as it was at launch, so that one process can run many games.
/// Define one at namespace scope: `const ResetHook forgetCache([] { Cache.clear(); });`.
struct ResetHook {
    explicit ResetHook(std::function<void()> reset);
};

/// Gives a mutable static its first value, now and at every reset: `static inline int Lives = Resettable(Lives, 3);`.
/// A Ref or an Event needs none, since it lets go of destroyed objects by itself.
template <class T>
T Resettable(T& variable, std::type_identity_t<T> initial) {
    ResetHook([&variable, initial] { variable = initial; });
    return initial;
}

template <class T>
T Resettable(T& variable) {
    ResetHook([&variable] { variable = T(); });
    return T();
}

/// Runs every hook. Engine::Reset calls it once all objects are destroyed.
void ResetStatics();

} // namespace skerrow
