/*
 * Lays out rectangles and keeps them registered with WidgetSystem while they are enabled.
 * Arranging a widget measures it, then fits its size and position to the rectangle that its
 * anchors follow, so the widgets above must be arranged first. WidgetSystem does this in its walk
 * over the trees; LayOutNow does it at once for one widget, from the top down to it and then on
 * through its children.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetSystem.h"

#include <algorithm>

namespace skerrow {

REFLECT(Widget, Component, FIELDS(Size, Pivot, Tint, Alpha, Shade, Greyed, Depth, Anchor, AnchorTo));

Rect Widget::LocalRect() const {
    // With a pivot fraction of (0.5, 0), a size of 200 by 100 spans (-100, 0) to (100, 100).
    const Vec2 corner = -PivotFraction(Pivot) * Size;
    return {corner, corner + Size};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [&](Vec2 corner) { return Self().ToWorld(Vec3(corner, 0)); });
    return corners;
}

void Widget::MovePivot(WidgetPivot pivot) {
    // Going from a fraction of 0 to 0.5 on a width of 200 shifts by 100 in the object's own space,
    // which is then scaled and turned into the parent's.
    const Vec3 shift((PivotFraction(pivot) - PivotFraction(Pivot)) * Size, 0);
    Self().SetLocalPosition(Self().LocalPosition() + Self().LocalRotation() * (shift * Self().LocalScale()));
    Pivot = pivot;
}

float Widget::InheritedAlpha() const {
    const Widget* parent = ParentWidget();
    return Clamp01(Alpha) * (parent ? parent->InheritedAlpha() : 1);
}

bool Widget::IsClippedAt(Vec3 worldPoint) const {
    for (const Panel* panel = ParentPanel(); panel; panel = panel->ParentPanel())
        if (panel->Clips(worldPoint))
            return true;
    return false;
}

Widget* Widget::ParentWidget() const {
    // The search starts at the parent object, so other widgets on the same object are passed over.
    return Self().Parent() ? Self().Parent()->GetInParents<Widget>(Inactive::Include) : nullptr;
}

Panel* Widget::ParentPanel() const {
    return Self().Parent() ? Self().Parent()->GetInParents<Panel>(Inactive::Include) : nullptr;
}

void Widget::LayOutNow() {
    ArrangeFromTop();
    for (const SceneObject* child : Self().Children())
        ArrangeTree(*child, this);
}

void Widget::OnEnable() {
    WidgetSystem::Add(*this);
}

void Widget::OnDisable() {
    WidgetSystem::Remove(*this);
}

void Widget::OnParentChanged() {
    // WidgetSystem compares this count with the one at which it last found the tops of the trees,
    // so a change makes it look for them again.
    ++WidgetSystem::Changes;
}

void Widget::ArrangeFromTop() {
    Widget* parent = ParentWidget();
    if (parent)
        parent->ArrangeFromTop();
    Arrange(parent);
}

void Widget::ArrangeTree(const SceneObject& object, const Widget* parent) {
    if (!object.IsActive())
        return;
    Widget* widget = object.Get<Widget>();
    if (widget)
        widget->Arrange(parent);
    // An object without a widget hands on the nearest one above it.
    for (const SceneObject* child : object.Children())
        ArrangeTree(*child, widget ? widget : parent);
}

void Widget::Arrange(const Widget* parent) {
    Measure();
    // A label that was given a new width may answer with a new height, which the anchors must then place.
    if (ApplyAnchors(parent)) {
        Measure();
        ApplyAnchors(parent);
    }
}

/// Returns whether the size changed.
bool Widget::ApplyAnchors(const Widget* parent) {
    const std::optional<Rect> target = Anchor.X.IsSet() || Anchor.Y.IsSet() ? AnchorTarget(parent) : std::nullopt;
    if (!target)
        return false;

    const Vec2 oldSize = Size;
    Vec3 position = Self().LocalPosition();
    Vec2 anchored(0);
    for (int axis = 0; axis < 2; ++axis) {
        const AxisAnchors& anchors = axis == 0 ? Anchor.X : Anchor.Y;
        if (!anchors.IsSet())
            continue;
        const AxisAnchors::Span span = anchors.Resolve({target->Min[axis], target->Size()[axis]}, Size[axis]);
        Size[axis] = span.Length;
        // Start is the low edge: a start of 10, a length of 200 and a fraction of 0.5 put the
        // pivot at 110.
        anchored[axis] = span.Start + span.Length * PivotFraction(Pivot)[axis];
        // If the anchors still give 50 while a tween has moved the object to 80, it stays at 80;
        // once they give 60, it goes to 60. The size is set every time.
        if (!LastAnchored || (*LastAnchored)[axis] != anchored[axis])
            position[axis] = anchored[axis];
    }
    LastAnchored = anchored;
    if (position != Self().LocalPosition())
        Self().SetLocalPosition(position);
    return Size != oldSize;
}

/// In the space of the object's parent. Plain objects in between carry the rectangle along as they move.
std::optional<Rect> Widget::AnchorTarget(const Widget* parent) const {
    // With neither a target nor a widget above, the anchors change nothing.
    if (!AnchorTo || AnchorTo.Get() == parent)
        return parent ? std::optional(parent->LocalRect()) : std::nullopt;

    const SceneObject& target = AnchorTo->Self();
    const SceneObject* above = Self().Parent();
    const auto toOurs = [&](Vec2 point) -> Vec2 {
        // Siblings are compared directly, so that anchors hold while a window above is scaled to nothing.
        if (target.Parent() == above)
            return target.LocalPosition() + Vec3(point, 0) * target.LocalScale();
        const Vec3 world = target.ToWorld(Vec3(point, 0));
        return above ? above->ToLocal(world) : world;
    };
    const Vec2 a = toOurs(AnchorTo->LocalRect().Min);
    const Vec2 b = toOurs(AnchorTo->LocalRect().Max);
    return Rect::Spanning(a, b);
}

} // namespace skerrow
