#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The camera that follows the player's ship.
// PENDING: everything but its water plane.
class InGameCamera : public Component {
    REFLECTED(InGameCamera);

public:
    static inline Ref<InGameCamera> Instance;

    /// Carries the collider that stands for the surface of the sea.
    Ref<SceneObject> FakeFresnel;
};

} // namespace skerrow
