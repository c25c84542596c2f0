/*
 * Turns a number from 0 to 1 into a place along a bar, and a pointer's place or an arrow back into
 * a number. Show runs each late update and reads Value and Coverage afresh, so the setters need
 * only store them. Travel gives the two ends that both drawing and FollowPointer measure by, which
 * keeps the thumb under the pointer. OnPress settles Grip before a drag reads it.
 */
#include "engine/ui/controls/Bars.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(ProgressBar, Component, FIELDS(Value, Fill, Thumb, Vertical, OnChange), OPERATIONS(SetValue));
REFLECT(Slider, ProgressBar, FIELDS(KeyStep, OnDragFinished));
REFLECT(ScrollBar, Slider, FIELDS(Coverage));

namespace {

constexpr float ShortestThumb = 56;

} // namespace

void ProgressBar::SetSilently(float value) {
    // Progress is often a quotient, and 0 out of 0 should show an empty bar.
    Value = std::isnan(value) ? 0 : Clamp01(value);
}

void ProgressBar::SetValue(float value) {
    const float before = Value;
    SetSilently(value);
    // The comparison follows the clamping, so setting 1.5 on a full bar raises nothing.
    if (Value != before)
        OnChange.Raise(Value);
}

std::pair<float, float> ProgressBar::Travel() const {
    const Rect bar = Self().Require<Widget>().LocalRect();
    // Half the thumb is kept free at each end: a bar from 0 to 200 with a thumb of 40 lets the
    // centre go from 20 to 180. A thumb longer than the bar counts as the bar's length, so both
    // ends meet in the middle instead of crossing.
    const float inset = Thumb ? std::min(Thumb->Size[Along()], bar.Size()[Along()]) / 2 : 0;
    const float low = bar.Min[Along()] + inset;
    const float high = bar.Max[Along()] - inset;
    return Vertical ? std::pair(high, low) : std::pair(low, high);
}

void ProgressBar::Show() {
    if (Fill)
        Fill->Fill = Value;
    if (!Thumb)
        return;
    const auto [start, end] = Travel();
    Vec3 place = Self().ToLocal(Thumb->Self().Position());
    // Position is the thumb's origin, which need not be its centre, so the offset between them is
    // taken off.
    place[Along()] = Lerp(start, end, Value) - Thumb->LocalRect().Centre()[Along()];
    Thumb->Self().SetPosition(Self().ToWorld(place));
}

void Slider::OnCreate() {
    Self().GetOrAdd<HitBox>();
}

std::optional<float> Slider::PointerPlace() const {
    const Pointer& pointer = UiInput::Current();
    const auto point =
        IsEnabled() && pointer.Id != Pointer::Keys ? PointOnPlaneOf(Self(), pointer.Position) : std::nullopt;
    return point ? std::optional(Self().ToLocal(*point)[Along()]) : std::nullopt;
}

void Slider::OnPress(bool isPressed) {
    const auto place = PointerPlace();
    if (!place)
        return;
    if (!isPressed)
        return OnDragFinished.Raise();
    const auto [start, end] = Travel();
    const float fromThumb = *place - Lerp(start, end, GetValue());
    // Taken at 110 with its centre at 100, the thumb gets a Grip of 10 and does not jump; a drag
    // to 130 then puts the centre at 120. A press beside the thumb brings its centre to the
    // pointer.
    if (Thumb && std::abs(fromThumb) <= Thumb->Size[Along()] / 2) {
        Grip = fromThumb;
    } else {
        Grip = 0;
        FollowPointer();
    }
}

void Slider::OnDrag(Vec2) {
    FollowPointer();
}

void Slider::FollowPointer() {
    const auto [start, end] = Travel();
    if (const auto place = PointerPlace())
        SetValue(InverseLerp(start, end, *place - Grip));
}

bool Slider::OnArrow(Key arrow) {
    const Key less = Vertical ? Key::Up : Key::Left;
    const Key more = Vertical ? Key::Down : Key::Right;
    if (!IsEnabled() || (arrow != less && arrow != more))
        return false;
    SetValue(GetValue() + (arrow == more ? KeyStep : -KeyStep));
    OnDragFinished.Raise();
    return true;
}

void ScrollBar::Show() {
    Widget& bar = Self().Require<Widget>();
    bar.Alpha = Coverage < 1 ? 1 : 0;
    // The length must be set before Slider::Show, whose Travel measures the thumb. With a bar of
    // 400, a Coverage of 0.5 gives 200, and 0.1 gives 56 instead of 40.
    if (Thumb)
        Thumb->Size[Along()] = std::max(bar.Size[Along()] * Coverage, ShortestThumb);
    Slider::Show();
}

} // namespace skerrow
