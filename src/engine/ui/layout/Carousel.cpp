#include "engine/ui/layout/Carousel.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"

namespace skerrow {

REFLECT(Carousel, Component, FIELDS(springStrength, nextPageThreshold), OPERATIONS(Recenter, CenterOn, Step));

namespace {

/// A flick is taken to lose its speed at this rate.
constexpr float FlickDamping = 9;

} // namespace

void Carousel::OnEnable() {
    const bool wasShownBefore = View;
    if (ScrollView* view = FindView())
        view->Centring = this;
    if (wasShownBefore)
        Recenter();
}

void Carousel::OnFirstFrame() {
    if (!mCenteredObject)
        Recenter();
}

void Carousel::OnDisable() {
    if (View)
        View->Centring = nullptr;
}

ScrollView* Carousel::FindView() {
    if (View)
        return View;
    View = Self().GetInParents<ScrollView>(Inactive::Include);
    if (!View) {
        Log::Warning("{} needs a scroll view on a parent object", DebugName());
        SetEnabled(false);
        return nullptr;
    }
    View->OnDragFinished.Add(this, &Carousel::OnDragFinished);
    for (ScrollBar* bar : {View->HorizontalBar.Get(), View->VerticalBar.Get()})
        if (bar)
            bar->OnDragFinished.Add(this, &Carousel::OnDragFinished);
    OnViewFound(*View);
    return View;
}

void Carousel::OnDragFinished() {
    if (IsEnabled())
        Recenter();
}

std::vector<SceneObject*> Carousel::Candidates() const {
    const auto* arrangement = Self().Get<Arrangement>();
    std::vector<SceneObject*> children =
        arrangement ? arrangement->Cells() : std::vector(Self().Children().begin(), Self().Children().end());
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActive() || child->IsDoomed(); });
    return children;
}

int Carousel::PagesTurned(const ScrollView& view) const {
    const Pointer& pointer = UiInput::Current();
    // A threshold written below 0 means its size.
    const float threshold = std::abs(nextPageThreshold);
    if (threshold == 0 || !pointer.IsDragging || !pointer.Pressed || !pointer.Pressed->IsWithin(*mCenteredObject))
        return 0;
    const float backwards = view.Movement == ScrollMovement::Vertical ? -pointer.TotalDelta.y : pointer.TotalDelta.x;
    return std::abs(backwards) <= threshold ? 0 : backwards > 0 ? -1 : 1;
}

void Carousel::Recenter() {
    const ScrollView* view = FindView();
    const std::vector<SceneObject*> children = Candidates();
    if (!view || children.empty())
        return;
    if (auto* arrangement = Self().Get<Arrangement>())
        arrangement->Reposition();

    const Vec2 aim = view->ViewRect().Centre() - view->Momentum() * (view->MomentumAmount / 100) / FlickDamping;
    SceneObject* nearest = std::ranges::min(children, {}, [&](const SceneObject* child) {
        return SqrLength(Vec2(view->Self().ToLocal(child->Position())) - aim);
    });
    if (nearest == mCenteredObject.Get())
        Step(PagesTurned(*view));
    else
        CenterOn(nearest);
}

void Carousel::Step(int steps) {
    const std::vector<SceneObject*> children = Candidates();
    if (!children.empty())
        CenterOn(children[Clamp(IndexOf(children, mCenteredObject.Get()) + steps, 0, CountOf(children) - 1)]);
}

void Carousel::CenterOnHolderOf(SceneObject& object) {
    SceneObject* child = &object;
    while (child && child->Parent() != &Self())
        child = child->Parent();
    if (child)
        CenterOn(child);
}

void Carousel::CenterOn(SceneObject* target) {
    ScrollView* view = FindView();
    if (!view)
        return;
    mCenteredObject = target;
    if (!target)
        return;
    if (auto* arrangement = Self().Get<Arrangement>())
        arrangement->Reposition();
    const Vec2 toMiddle = view->ViewRect().Centre() - Vec2(view->Self().ToLocal(target->Position()));
    view->SpringBy(view->StaysFilled ? view->Confined(toMiddle) : toMiddle, springStrength, onFinished);
    OnCentered(*target);
}

void Carousel::OnCentered(SceneObject& child) {
    onCenter(child);
}

} // namespace skerrow
