/*
 * Gives shortcuts the first say, then arrows, then Submit, and claims or consumes the input that
 * the interface has used. Arrows are read from two axes and timed by TakeArrow, and MoveFocus
 * offers them to the focused object's listeners before its navigable. The held arrow and its next
 * repeat carry over from frame to frame, so a second call in one frame would see a new push as
 * already held.
 */
#include "engine/ui/interaction/KeyControl.h"

#include "engine/base/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/PointerListener.h"
#include "engine/ui/interaction/Shortcut.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/ScrollView.h"

namespace skerrow {
namespace {

constexpr std::string_view Across = "Navigate Horizontal";
constexpr std::string_view Along = "Navigate Vertical";
constexpr std::string_view Submit = "Submit";
constexpr float ArrowAmount = 0.5f;
constexpr double FirstRepeatSeconds = 0.4;
constexpr double RepeatSeconds = 0.14;

Key heldArrow = Resettable(heldArrow);
double nextRepeat = 0;

Key ArrowDown() {
    const Vec2 push{Input::Axis(Across), Input::Axis(Along)};
    if (std::max(std::abs(push.x), std::abs(push.y)) <= ArrowAmount)
        return Key::None;
    // The stronger axis wins and a tie goes to the vertical: (-0.8, 0.6) is Left, (0.6, 0.6) is
    // Up.
    if (std::abs(push.x) > std::abs(push.y))
        return push.x < 0 ? Key::Left : Key::Right;
    return push.y < 0 ? Key::Down : Key::Up;
}

/// The arrow that was pushed this frame, or has been held long enough to count again.
Key TakeArrow() {
    const Key arrow = ArrowDown();
    // A release is stored as None, which is why pushing the same arrow again counts as new at
    // once.
    const bool isNew = std::exchange(heldArrow, arrow) != arrow;
    if (!isNew && Time::RealNow() < nextRepeat)
        return Key::None;
    // An arrow held from second 10 counts at about 10, 10.4, 10.54 and so on, in real time.
    nextRepeat = Time::RealNow() + (isNew ? FirstRepeatSeconds : RepeatSeconds);
    return arrow;
}

SceneObject* UsableFocus() {
    SceneObject* focus = UiInput::Focused();
    if (!IsReachable(focus))
        return nullptr;
    const auto* navigable = focus->Get<Navigable>();
    // A secondary control keeps its focus only while a primary one is reachable; otherwise the
    // keys are left to the game.
    return navigable && navigable->IsSecondary() && !Navigable::Entry() ? nullptr : focus;
}

void MarkFocus() {
    UiInput::SetUsingKeys(true);
    UiInput::SetHovered(UiInput::Focused());
    if (SceneObject* focus = UiInput::Focused())
        ScrollView::RevealInAll(*focus);
}

/// Whether the interface had a use for the arrow.
bool MoveFocus(Key arrow) {
    SceneObject* focus = UsableFocus();
    // A listener that takes the arrow ends the matter, even though the focus has not moved.
    if (AskListeners(focus, [&](PointerListener& listener) { return listener.OnArrow(arrow); }))
        return true;
    if (Navigable* navigable = focus ? focus->Get<Navigable>() : nullptr) {
        Guarded(navigable, [&] { navigable->OnNavigate(arrow); });
        UiInput::SetUsingKeys(true);
    } else if (const Navigable* entry = Navigable::Entry()) {
        UiInput::SetHovered(&entry->Self());
    } else {
        return false;
    }
    // At the edge of a menu nothing changes, so the arrow stays unclaimed.
    return UiInput::Focused() != focus;
}

void ClickFocus() {
    // Held as a Ref because it is compared again after the click, which may destroy the object.
    const Ref<SceneObject> focus = UsableFocus();
    if (!focus) {
        // Without a usable focus, the press only brings the focus to the entry and clicks nothing.
        if (const Navigable* entry = Navigable::Entry()) {
            UiInput::SetHovered(&entry->Self());
            MarkFocus();
            Input::Consume(Submit);
        }
        return;
    }
    // The screen may read Submit for itself, but not one that this very press has opened.
    Input::Claim(Submit);
    MarkFocus();
    UiInput::Click(*focus);
    if (UiInput::Focused() != focus)
        Input::Consume(Submit);
}

} // namespace

void DeliverKeys() {
    if (Shortcut::RunPressed())
        return;
    if (const Key arrow = TakeArrow(); arrow != Key::None && MoveFocus(arrow)) {
        Input::Claim(arrow == Key::Left || arrow == Key::Right ? Across : Along);
        MarkFocus();
    }
    // Comes after the arrow, so a Submit in the same frame clicks the newly focused object.
    if (Input::Pressed(Submit))
        ClickFocus();
}

} // namespace skerrow
