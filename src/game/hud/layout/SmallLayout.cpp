/*
 * Holds three independent helpers: one sizes and places a chain sprite from its target in every
 * update, one puts a tree of objects on a layer by event or on enabling, and one rescales the
 * shared touch thresholds on the first frame.
 */
#include "game/hud/layout/SmallLayout.h"

#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(UIProfileChain, Component, FIELDS(Target, DefaultHeight, HeightPerTargetChild));
REFLECT(UISetLayer, Component, FIELDS(TargetLayer), OPERATIONS(SetLayer));
REFLECT(SetDPI, Component);

void UIProfileChain::OnCreate() {
    SpriteComponent = Self().Get<Sprite>();
    TransformComponent = &Self();
}

void UIProfileChain::OnUpdate() {
    if (SpriteComponent) {
        const int links = Target ? Target->ChildCount() : 0;
        // With the default fields, three children give 6000, and a target without children gives
        // 3000.
        SpriteComponent->Size.y = static_cast<float>(links > 0 ? links * HeightPerTargetChild : DefaultHeight);
    }
    if (Target) {
        const Vec3 at = TransformComponent->Position();
        TransformComponent->SetPosition({at.x, Target->Position().y, at.z});
    }
}

void UISetLayer::OnCreate() {
    OnSetLayer.Add(this, &UISetLayer::SetLayer);
}

void UISetLayer::SetLayer() {
    Self().SetLayerOfTree(TargetLayer);
}

void SetDPI::OnFirstFrame() {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    if (!root || root->Size.y <= 0)
        return;
    // A screen 2160 pixels high over a root of 1080 gives 2, which doubles both thresholds. They
    // are multiplied in place, so another run would scale them again.
    const float ratio = static_cast<float>(Screen::Height()) / root->Size.y;
    // The thresholds are shared by every camera of the interface, so one change serves them all.
    UiInput::TouchThresholds.Drag *= ratio;
    UiInput::TouchThresholds.Click *= ratio;
}

} // namespace skerrow
