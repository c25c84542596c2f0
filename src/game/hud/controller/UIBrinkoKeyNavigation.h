#pragma once

#include "engine/ui/interaction/Navigable.h"

namespace skerrow {

/// Lets keys and gamepads reach an item slot or card. It looks only along a narrow cone, and never at a control that
/// the newest screen hides: with nothing that way, the focus goes back to the newest screen's first control.
class UIBrinkoKeyNavigation : public Navigable {
    REFLECTED(UIBrinkoKeyNavigation);

public:
    /// Gives this control the focus.
    void SetActive();

    SceneObject* Get(Vec3 direction, float xWeight, float yWeight) override;
    void OnNavigate(Key arrow) override;

private:
    /// The first control of the newest screen, if it has one.
    static SceneObject* FirstOfTopScreen();
};

} // namespace skerrow
