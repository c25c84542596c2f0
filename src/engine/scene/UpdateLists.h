#pragma once

#include <cstddef>

namespace skerrow {

class Component;

/// The live components that want per-frame hooks, in the order they were enabled. Internal to the scene engine.
class UpdateLists {
public:
    enum class Pass { PhysicsStep, Update, LateUpdate };

    static void Join(Component& component);
    static void Leave(Component& component);

    static void RunFirstFrames();
    static void Run(Pass pass);

private:
    template <Pass pass>
    static void RunPass();
    /// Only once they are a fair share of the list, so that it costs little for each.
    static void CloseGaps(size_t listIndex);
    static void Start(Component& component);
};

} // namespace skerrow
