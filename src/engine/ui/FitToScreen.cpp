/*
 * Keeps a widget within its root's width, either by scaling the object or by narrowing the widget.
 * Watch subscribes Apply to the root's Resized and applies once at once; Unwatch must run before
 * the root is looked up again, or the old one would keep its subscription. A widget without a
 * width is also compared with its block in OnLateUpdate.
 */
#include "engine/ui/FitToScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/layout/Arrangement.h"

namespace skerrow {

REFLECT(FitToScreen, Component, FIELDS(Margin, Way));

std::optional<float> FitToScreen::Room() const {
    const WidgetRoot* root = WidgetRoot::Of(Self());
    // A root 400 wide with a margin of 40 leaves 320. Without a root, or with margins that use up
    // the width, there is no room and the widget stays unfitted.
    const float room = root ? root->Size.x - 2 * Margin : 0;
    return room > 0 ? std::optional(room) : std::nullopt;
}

float FitToScreen::Width() const {
    if (const float own = Self().Require<Widget>().Size.x; own > 0)
        return own;
    const auto* cells = Self().Get<Arrangement>();
    return cells ? cells->BlockSize().x : 0;
}

float FitToScreen::Fit() const {
    const float width = Width();
    const std::optional<float> room = Room();
    if (Way == ScreenFit::Narrow || !room || width <= 0)
        return 1;
    return std::min(1.f, *room / width);
}

void FitToScreen::SetWidth(Widget& widget, float width) {
    FitToScreen* fit = widget.Self().Get<FitToScreen>();
    if (!fit || fit->Way != ScreenFit::Narrow) {
        widget.Size.x = width;
        return;
    }
    fit->OwnWidth = width;
    fit->Apply();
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

void FitToScreen::OnLateUpdate() {
    if (Way == ScreenFit::Scale && Self().Require<Widget>().Size.x <= 0 && Width() != FittedWidth)
        Apply();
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
    if (Way == ScreenFit::Narrow) {
        Widget& widget = Self().Require<Widget>();
        // The first run remembers the full width, since Size.x is overwritten below and a later
        // run would otherwise take the narrowed width for the widget's own.
        const float own = OwnWidth.value_or(widget.Size.x);
        OwnWidth = own;
        widget.Size.x = std::min(own, Room().value_or(own));
        return;
    }
    FittedWidth = Width();
    const float fit = Fit();
    // PopIn writes the object's scale too, so the fit goes through it where there is one.
    if (auto* popIn = Self().Get<PopIn>())
        popIn->SetRestScale(fit);
    else if (Self().LocalScale() != Vec3(fit))
        Self().SetLocalScale(Vec3(fit));
}

} // namespace skerrow
