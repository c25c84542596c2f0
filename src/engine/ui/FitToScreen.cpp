#include "engine/ui/FitToScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"

namespace skerrow {

REFLECT(FitToScreen, Component, FIELDS(Margin));

float FitToScreen::Fit() const {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    const float width = Self().Require<Widget>().Size.x;
    if (!root || width <= 0)
        return 1;
    const float room = root->Size.x - 2 * Margin;
    return room > 0 ? std::min(1.f, room / width) : 1;
}

void FitToScreen::OnEnable() {
    Watch();
}

void FitToScreen::OnDisable() {
    Unwatch();
}

void FitToScreen::OnParentChanged() {
    Unwatch();
    Watch();
}

void FitToScreen::Watch() {
    Watched = WidgetRoot::Of(Self());
    if (Watched)
        Watched->Resized.Add(this, &FitToScreen::Apply);
    Apply();
}

void FitToScreen::Unwatch() {
    if (Watched)
        Watched->Resized.Remove(this, &FitToScreen::Apply);
    Watched = nullptr;
}

void FitToScreen::Apply() {
    const float fit = Fit();
    if (auto* popIn = Self().Get<PopIn>())
        popIn->SetRestScale(fit);
    else if (Self().LocalScale() != Vec3(fit))
        Self().SetLocalScale(Vec3(fit));
}

} // namespace skerrow
