#include "game/hud/buttons/UIWorldDragButton.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"

namespace skerrow {

REFLECT(UIWorldDragButton, Draggable, FIELDS(ButtonComp));

void UIWorldDragButton::ControllerMove(Vec2 steps) {
    OnDragDropMove(steps * ControllerStep);
}

// It is dragged where it lies, among the follow buttons, and never dropped anywhere.
void UIWorldDragButton::OnDragDropStart() {}

void UIWorldDragButton::OnDragDropMove(Vec2 delta) {
    if (const WidgetRoot* root = WidgetRoot::Of(Self()))
        Self().Move(TransformVector(root->Self().WorldMatrix(), {delta, 0}));
}

void UIWorldDragButton::OnDragDropRelease(SceneObject* surface) {
    OnDragDropEnd(surface);
}

} // namespace skerrow
