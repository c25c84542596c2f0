/*
 * Turns analogue axes into single steps, and a d-pad push into a button click. UIControllerScroll
 * rounds each axis, raises its event and shuts that axis's gate until a delayed reset opens it
 * again. The two gates are separate, so one axis can step while the other waits.
 */
#include "game/hud/controller/UIControllerScroll.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"

namespace skerrow {

REFLECT(UIControllerScroll, Component,
        FIELDS(CanScrollHorizontal, CanScrollVertical, HorizontalAxis, VerticalAxis, AlwaysDetectInput,
               OnScrollHorizontal, OnScrollVertical),
        OPERATIONS(ResetHorizontal, ResetVertical));
REFLECT(UIDpadInput, Component);

namespace {

constexpr float RepeatSeconds = 0.2f;

} // namespace

// With the default rounding mode 0.6 gives 1, -0.7 gives -1 and 0.4 gives 0.
int UIControllerScroll::StepOf(float axis) {
    // Halves round to the even number, so exactly half way is rest.
    return static_cast<int>(std::nearbyint(axis));
}

void UIControllerScroll::OnEnable() {
    // Opens both gates, so a step taken just before disabling cannot leave one shut.
    CanScrollHorizontal = CanScrollVertical = true;
}

void UIControllerScroll::OnUpdate() {
    if (!AlwaysDetectInput && !BrinkoStatics::IsObjectUnderTopRoot(&Self()))
        return;
    const int across = StepOf(Input::Axis(HorizontalAxis));
    const int along = StepOf(Input::Axis(VerticalAxis));
    // A stick held over repeats about five times a second, once per RepeatSeconds.
    if (across != 0 && CanScrollHorizontal) {
        CanScrollHorizontal = false;
        OnScrollHorizontal.Raise(across);
        CallAfter(RepeatSeconds, {this, &UIControllerScroll::ResetHorizontal});
    }
    if (along != 0 && CanScrollVertical) {
        CanScrollVertical = false;
        OnScrollVertical.Raise(along);
        CallAfter(RepeatSeconds, {this, &UIControllerScroll::ResetVertical});
    }
}

void UIDpadInput::OnUpdate() {
    // Only a negative reading clicks; the other direction and a paused game do nothing.
    if (GameManager::GameIsPaused() || Input::Axis("Dpad Horizontal") >= 0)
        return;
    if (Button* button = Self().Get<Button>())
        button->Click();
}

} // namespace skerrow
