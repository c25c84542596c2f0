#pragma once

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
    static void Start(Component& component);
};

} // namespace skerrow
