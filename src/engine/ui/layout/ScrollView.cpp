#include "engine/ui/layout/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/Carousel.h"

namespace skerrow {

REFLECT(ScrollView, Control,
        FIELDS(Movement, Content, Padding, Align, HorizontalBar, VerticalBar, MomentumAmount, CanDrag, StaysFilled),
        OPERATIONS(ResetPosition, UpdatePosition));
REFLECT(ScrollHandle, Control, FIELDS(View));

namespace {

constexpr float Friction = 5;
constexpr float ReturnStrength = 14;
constexpr float SpeedSmoothing = 25;
constexpr float ResistanceBeyondBounds = 0.4f;
constexpr float UnitsPerNotch = 140;
constexpr float PanSpeed = 1100;
constexpr float RevealMargin = 24;
constexpr float CloseEnough = 0.1f;

/// The share of the remaining way that a spring covers in this time.
float Approach(float strength, float seconds) {
    return 1 - std::exp(-strength * seconds);
}

} // namespace

void ScrollView::OnCreate() {
    Control::OnCreate();
    if (HorizontalBar)
        HorizontalBar->OnChange.Add(this, [this](float value) { FollowBar(0, value); });
    if (VerticalBar)
        VerticalBar->OnChange.Add(this, [this](float value) { FollowBar(1, value); });
}

void ScrollView::OnFirstFrame() {
    if (!Placed && !Centring)
        ResetPosition();
}

void ScrollView::OnDisable() {
    EndDrag();
    Velocity = {};
}

SceneObject* ScrollView::Moving() const {
    return Content ? Content.Get() : Self().ChildCount() > 0 ? &Self().Child(0) : nullptr;
}

Vec2 ScrollView::Axes() const {
    return {Movement != ScrollMovement::Vertical, Movement != ScrollMovement::Horizontal};
}

Rect ScrollView::ViewRect() const {
    return Self().Require<Widget>().LocalRect();
}

Rect ScrollView::Leeway() const {
    const SceneObject* content = Moving();
    if (!content)
        return {};
    std::optional<Rect> extent =
        content->Get<Arrangement>() ? ExtentOfChildren(*content, Self()) : ExtentOf(*content, Self());
    if (!extent)
        return {};

    const Rect view = ViewRect();
    if (Centring && !StaysFilled)
        return {(view.Centre() - extent->Max) * Axes(), (view.Centre() - extent->Min) * Axes()};
    const Vec2 toFarEnd = view.Max - (extent->Max + Padding);
    const Vec2 toNearEnd = view.Min - (extent->Min - Padding);
    const Vec2 aligned = glm::mix(toNearEnd, toFarEnd, PivotFraction(Align));
    return {glm::min(toFarEnd, aligned) * Axes(), glm::max(toNearEnd, aligned) * Axes()};
}

Vec2 ScrollView::Confined(Vec2 offset) const {
    const Rect leeway = Leeway();
    return glm::clamp(offset, leeway.Min, leeway.Max);
}

void ScrollView::Shift(Vec2 offset) {
    if (SceneObject* content = Moving(); content && offset != Vec2(0))
        content->SetLocalPosition(content->LocalPosition() + Vec3(offset * Axes(), 0));
}

void ScrollView::Halt() {
    Glide.reset();
    Velocity = {};
    Placed = true;
}

void ScrollView::LayOutContent() {
    Self().Require<Widget>().LayOutNow();
    for (const Ref<Arrangement>& arrangement : Self().GetAllInChildren<Arrangement>())
        arrangement->Reposition();
}

void ScrollView::ResetPosition() {
    const Vec2 start = PivotFraction(Align);
    ScrollTo({start.x, 1 - start.y});
}

void ScrollView::UpdatePosition() {
    LayOutContent();
    Shift(Confined({}));
    UpdateBars();
}

void ScrollView::ScrollTo(Vec2 fraction) {
    LayOutContent();
    Halt();
    const Rect leeway = Leeway();
    Shift(glm::mix(leeway.Min, leeway.Max, Vec2(1 - fraction.x, fraction.y)));
    UpdateBars();
}

void ScrollView::FollowBar(int axis, float value) {
    Halt();
    const Rect leeway = Leeway();
    Vec2 offset{0};
    offset[axis] = Lerp(leeway.Min[axis], leeway.Max[axis], axis == 0 ? 1 - value : value);
    Shift(offset);
}

void ScrollView::UpdateBars() {
    if (!HorizontalBar && !VerticalBar)
        return;
    const Rect leeway = Leeway();
    for (int axis : {0, 1}) {
        if (ScrollBar* bar = axis == 0 ? HorizontalBar : VerticalBar) {
            const float view = ViewRect().Size()[axis];
            const float hidden = leeway.Size()[axis];
            const float along = InverseLerp(leeway.Min[axis], leeway.Max[axis], 0);
            bar->Coverage = hidden > 1 ? view / (view + hidden) : 1;
            bar->SetSilently(axis == 0 && hidden > 1 ? 1 - along : along);
        }
    }
}

void ScrollView::SpringBy(Vec2 offset, float strength, Callback<> onArrival) {
    Placed = true;
    Glide = Spring{offset * Axes(), strength, std::move(onArrival)};
}

void ScrollView::Reveal(SceneObject& object) {
    if (Centring)
        return Centring->CenterOnHolderOf(object);
    if (const auto extent = ExtentOf(object, Self())) {
        const Rect view = ViewRect();
        const Vec2 least = view.Min + RevealMargin - extent->Min;
        const Vec2 most = view.Max - RevealMargin - extent->Max;
        SpringBy(Confined(glm::min(glm::max(Vec2(0), least), most)), ReturnStrength);
    }
}

void ScrollView::RevealInAll(SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>(); view && view->IsLive())
            view->Reveal(object);
}

ScrollView* ScrollView::Catching(const SceneObject& object, Vec2 direction) {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    ScrollView* nearest = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (!view || !view->IsLive() || !view->CanDrag || view->Dragging)
            continue;
        if (view->Axes()[axis] != 0)
            return view;
        nearest = nearest ? nearest : view;
    }
    return nearest;
}

void ScrollView::BeginDrag() {
    if (std::exchange(Dragging, true))
        return;
    Halt();
    OnDragStarted.Raise();
}

void ScrollView::Drag(Vec2 delta) {
    if (!Dragging)
        return;
    const Vec2 scale = glm::max(glm::abs(Vec2(Self().WorldScale())), Vec2(1e-3f));
    Vec2 offset = delta / scale * Axes();
    const Vec2 wayBack = Confined({});
    for (int axis : {0, 1})
        if (wayBack[axis] * offset[axis] < 0)
            offset[axis] *= ResistanceBeyondBounds;
    Shift(offset);
    DraggedThisFrame += offset;
}

void ScrollView::EndDrag() {
    if (std::exchange(Dragging, false))
        OnDragFinished.Raise();
}

bool ScrollView::OnWheel(float notches) {
    if (!IsLive() || !CanDrag)
        return false;
    if (Centring) {
        Centring->Step(notches > 0 ? -1 : 1);
        return true;
    }
    const Vec2 direction = Movement == ScrollMovement::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    SpringBy(Confined((Glide ? Glide->Left : Vec2(0)) + direction * notches * UnitsPerNotch), ReturnStrength);
    return Leeway().Size() != Vec2(0);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (Dragging && seconds > 0)
        Velocity = Lerp(Velocity, std::exchange(DraggedThisFrame, {}) / seconds, Approach(SpeedSmoothing, seconds));
    if (!Dragging && !Centring)
        FollowPanKeys(seconds);
    if (Glide)
        FollowSpring(seconds);
    else if (!Dragging && !Centring)
        Coast(seconds);
    UpdateBars();
}

void ScrollView::FollowPanKeys(float seconds) {
    const Vec2 push = Vec2(Input::Axis("Horizontal Pan"), Input::Axis("Vertical Pan")) * Axes();
    if (push == Vec2(0) || !CanDrag || UiInput::IgnoreAll || !IsReachable(&Self()))
        return;
    Halt();
    Shift(Confined(-push * PanSpeed * seconds));
}

void ScrollView::FollowSpring(float seconds) {
    const bool arrives = Length(Glide->Left) < CloseEnough;
    const Vec2 step = arrives ? Glide->Left : Glide->Left * Approach(Glide->Strength, seconds);
    Shift(step);
    Glide->Left -= step;
    if (!Dragging)
        Velocity = {};
    if (arrives)
        std::exchange(Glide, std::nullopt)->OnArrival();
}

void ScrollView::Coast(float seconds) {
    Shift(Velocity * (MomentumAmount / 100) * seconds);
    const Vec2 wayBack = Confined({});
    const bool isOutside = Length(wayBack) > CloseEnough;
    Velocity *= 1 - Approach(isOutside ? Friction + 2 * ReturnStrength : Friction, seconds);
    if (Length(Velocity) < 1)
        Velocity = {};
    if (isOutside)
        Shift(wayBack * Approach(ReturnStrength, seconds));
}

ScrollView* ScrollHandle::FindView() const {
    return View ? View.Get() : Self().GetInParents<ScrollView>();
}

void ScrollHandle::OnPress(bool isPressed) {
    if (!isPressed)
        LetGo();
}

void ScrollHandle::OnDrag(Vec2 delta) {
    ScrollView* view = FindView();
    if (!IsLive() || !view || !view->CanDrag)
        return;
    Holding = view;
    view->BeginDrag();
    view->Drag(delta);
}

bool ScrollHandle::OnWheel(float notches) {
    ScrollView* view = FindView();
    return !IsLive() || (view && view->OnWheel(notches));
}

void ScrollHandle::OnDisable() {
    LetGo();
}

void ScrollHandle::LetGo() {
    if (const Ref<ScrollView> view = std::exchange(Holding, nullptr))
        view->EndDrag();
}

} // namespace skerrow
