#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// An aim marker on the water that the player drags about.
// PENDING: the marker, its button and its countdown.
class WorldDraggable : public Component {
    REFLECTED(WorldDraggable);

public:
    /// Kept at the marker's position.
    Ref<SceneObject> ChildToMove;

    static Ref<WorldDraggable> CreateAtPosition_WithTimer(Vec3 /*position*/, bool /*autoStash*/) { return nullptr; }
    void Cleanup() {}
};

} // namespace skerrow
