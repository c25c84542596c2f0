#pragma once

#include "engine/scene/Event.h"

namespace skerrow {

/// Raises a control's event while `current` names that control, so that a shared handler can tell who called.
template <class T, class... Args>
void RaiseAs(Ref<T>& current, T* sender, Event<Args...>& event, Args... args) {
    const Ref<T> outer = std::exchange(current, sender);
    event.Raise(args...);
    current = outer;
}

} // namespace skerrow
