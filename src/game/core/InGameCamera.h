#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

ENUM(E_CAMERA_OFFSET_TYPE, SHIP_COMBAT = 1, TOWER_COMBAT);

/// The camera that follows the player's ship.
// PENDING: everything but its water plane.
class InGameCamera : public Component {
    REFLECTED(InGameCamera);

public:
    static inline Ref<InGameCamera> Instance;

    void AddOffsetType(E_CAMERA_OFFSET_TYPE) {}
    void RemoveOffsetType(E_CAMERA_OFFSET_TYPE) {}
    void CameraShake() {}

    /// Carries the collider that stands for the surface of the sea.
    Ref<SceneObject> FakeFresnel;
};

} // namespace skerrow
