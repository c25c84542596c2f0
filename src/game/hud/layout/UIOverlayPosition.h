#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Pins a piece of the interface over a world object as the map camera sees it: the ship on the cartographer's map.
class UIOverlayPosition : public Component {
    REFLECTED(UIOverlayPosition);

public:
    Ref<SceneObject> Target;

    /// Places the piece at once.
    void SetTarget(SceneObject* target);

protected:
    void OnLateUpdate() override;

private:
    void Place();
};

} // namespace skerrow
