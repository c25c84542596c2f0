#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Camera;

/// Keeps a piece of the interface over a world object, through the camera that shows it.
class UIFollowTarget : public Component {
    REFLECTED(UIFollowTarget);

public:
    Ref<Camera> UICamera;
    Ref<Camera> GameCamera;
    Ref<SceneObject> Target;

protected:
    void OnLateUpdate() override;
};

} // namespace skerrow
