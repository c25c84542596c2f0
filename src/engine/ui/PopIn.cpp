/*
 * Eases a widget's alpha and scale from Progress, which restarts on enabling and stops at 1.
 * Halfway through, the eased value is already 0.75.
 */
#include "engine/ui/PopIn.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Widget.h"

namespace skerrow {

REFLECT(PopIn, Component, FIELDS(Duration, StartScale));

void PopIn::OnEnable() {
    Progress = 0;
    Show();
}

void PopIn::OnLateUpdate() {
    if (Progress >= 1)
        return;
    Progress = Duration > 0 ? Clamp01(Progress + Time::RealDelta() / Duration) : 1;
    Show();
}

void PopIn::SetRestScale(float scale) {
    if (scale == RestScale)
        return;
    RestScale = scale;
    Fitted = true;
    Show();
}

void PopIn::Show() {
    const float eased = 1 - Square(1 - Progress);
    Self().Require<Widget>().Shade.A = eased;
    // Once fitted, the scale is written even with a StartScale of 1, so a return to full size also
    // takes effect.
    if (StartScale != 1 || Fitted)
        Self().SetLocalScale(Vec3(Lerp(StartScale, 1, eased) * RestScale));
}

} // namespace skerrow
