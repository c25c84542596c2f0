#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Navigable;
class ScrollBar;

/// Walks the consent screen's controls with a gamepad: the stick moves the choice up or down, no faster than one step
/// a quarter of a second, the chosen control swells a little, and the other stick scrolls the text.
class ConsentInput : public Component {
    REFLECTED(ConsentInput);

public:
    float SelectedScale = 1.05f;
    /// The least time between two steps while the stick is held.
    float MaxTimer = 0.25f;
    Ref<Navigable> FirstSelected;
    /// Takes the confirm button's size, so that it swells with it.
    Ref<SceneObject> Glow;
    Ref<SceneObject> ConfirmButton;
    Ref<ScrollBar> ScrollbarGo;
    std::string VerticalAxis = "Vertical Scroll Android";

    /// Moves the choice there at once, whatever the timer says.
    void SetSelected(Navigable* selected);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void FollowFocus(SceneObject* focus);
    void ProcessInput(float push);
    void Choose(Navigable& next);

    Ref<Navigable> CurrentSelected;
    float CurrentTimer = -1;
};

} // namespace skerrow
