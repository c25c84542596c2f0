#pragma once

#include "engine/ui/interaction/Draggable.h"

namespace skerrow {

class Button;

/// The pooled button of the HUD by which the player drags an aim marker over the sea. It stays where it is let go;
/// a tap on it clicks its button instead.
class UIWorldDragButton : public Draggable {
    REFLECTED(UIWorldDragButton);

public:
    /// Interface units for each step of a gamepad's stick.
    static constexpr float ControllerStep = 50;

    Ref<Button> ButtonComp;

    /// Moves it by whole steps, right and up positive, as far as the edge of the HUD.
    void ControllerMove(Vec2 steps);

protected:
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(SceneObject* surface) override;

private:
    void KeepInView();
};

} // namespace skerrow
