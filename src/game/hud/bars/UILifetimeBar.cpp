/*
 * Drives bars by elapsed time: the base bar counts its seconds down and empties, while the capture
 * bar counts up from zero and fills. An owner sets the lifetime first and then ticks once a frame.
 */
#include "game/hud/bars/UILifetimeBar.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"

namespace skerrow {

REFLECT(UILifetimeBar, UIBrinkoBar);
REFLECT(UICaptureBar, UILifetimeBar);

float UILifetimeBar::GetBarPercent() const {
    // With 2 of 8 seconds on the counter this gives 0.25. A lifetime of zero reads as empty
    // instead of dividing by zero.
    return Lifetime > 0 ? CurrentLifetime / Lifetime : 0;
}

void UILifetimeBar::SetLifetime(float newLifetime) {
    Lifetime = CurrentLifetime = newLifetime;
}

void UILifetimeBar::TickLifetime() {
    CurrentLifetime -= Time::Delta();
    UpdateBar();
}

Ref<UICaptureBar> UICaptureBar::GetCaptureBar(SceneObject* parent, float lifetime) {
    const auto bar = BrinkoObjectManager::Instance->GetUI<UICaptureBar>(E_POOL_UI::CAPTURE_BAR);
    if (!bar)
        return nullptr;
    SceneObject& container = *InGameHUD::Instance->FollowBtnsContainer;
    bar->Self().SetParent(&container);
    ResetTransform(bar->Self(), true);
    bar->Self().SetLayerOfTree(container.Layer());
    bar->SetParent(parent);
    // Zeroes the counter that a pooled bar may still carry from its last use, before the tick
    // below draws it.
    bar->SetLifetime(lifetime);
    bar->Appear();
    bar->TickLifetime();
    return bar;
}

void UICaptureBar::SetLifetime(float newLifetime) {
    CurrentLifetime = 0;
    Lifetime = newLifetime;
}

void UICaptureBar::TickLifetime() {
    CurrentLifetime += Time::Delta();
    UpdateBar();
}

void UICaptureBar::SetColors(Color startColor, Color endColor) {
    EmptyBarColor = startColor;
    FullBarColor = endColor;
}

} // namespace skerrow
