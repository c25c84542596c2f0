#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/interaction/Navigable.h"

namespace skerrow {

/// Lets keys and gamepads reach a control, looking only at the screen on top: the focus never wanders to a button
/// below an open window, and comes back to the top screen's first control when no button lies the way pressed.
class UIBrinkoKeyNavigation : public Navigable {
    REFLECTED(UIBrinkoKeyNavigation);

public:
    /// The nearest control of the top screen within 45 degrees of the direction, by axis-weighted distance.
    SceneObject* Get(Vec3 direction, float xWeight, float yWeight) override;
    void OnNavigate(Key arrow) override;
    /// Gives this control the focus.
    void SetActive();
};

} // namespace skerrow
