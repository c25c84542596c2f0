#include "game/hud/buttons/UIWorldDragButton.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"

namespace skerrow {

REFLECT(UIWorldDragButton, Draggable, FIELDS(ButtonComp));

void UIWorldDragButton::ControllerMove(Vec2 steps) {
    OnDragDropMove(steps * ControllerStep);
    KeepInView();
}

// A stick held over steps it on every frame; it stops at the edge of the HUD, where the player still sees it and the
// marker beneath it.
void UIWorldDragButton::KeepInView() {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    const Widget* picture = Self().Get<Widget>();
    if (!root || !picture)
        return;
    std::optional<Rect> extent;
    for (const Vec3& corner : picture->WorldCorners())
        Enclose(extent, Vec2(root->Self().ToLocal(corner)));
    const Rect view = root->LocalRect();
    const Vec2 shift = glm::max(view.Min - extent->Min, Vec2(0)) + glm::min(view.Max - extent->Max, Vec2(0));
    if (shift != Vec2(0))
        OnDragDropMove(shift);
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
