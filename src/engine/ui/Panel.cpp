/*
 * Clips to a panel's rectangle or to the ellipse within it, as a test for one point and as half
 * planes for painting. Clips works in the panel's space, while Limit rewrites the same shape in
 * the space of the canvas it is given.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"

namespace skerrow {

REFLECT(Panel, Widget, FIELDS(Clip));

bool Panel::Clips(Vec3 worldPoint) const {
    if (Clip == PanelClip::None)
        return false;
    const Vec2 point = Self().ToLocal(worldPoint);
    const Rect area = LocalRect();
    if (Clip == PanelClip::Box)
        return !area.Contains(point);
    // Written as a negation so that a panel of zero size, where the division can give NaN, hides
    // the point.
    return !(SqrLength((point - area.Centre()) / (Size / 2.0f)) <= 1);
}

void Panel::Limit(Canvas& canvas) const {
    if (Clip == PanelClip::None)
        return;
    const auto toPanel = [&](Vec3 point) -> Vec2 { return Self().ToLocal(TransformPoint(canvas.LocalToWorld, point)); };
    constexpr float reach = 100;
    const Vec2 origin = toPanel(Vec3(0));
    const Vec2 right = (toPanel(Axis::Right * reach) - origin) / reach;
    const Vec2 up = (toPanel(Axis::Up * reach) - origin) / reach;

    // Both shapes are regular polygons around a circle, stretched to the rectangle.
    constexpr int roundSides = 48;
    const int sides = Clip == PanelClip::Box ? 4 : roundSides;
    const Vec2 radius = glm::max(Size / 2.0f, Vec2(0.001f));
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Pi * side / sides;
        const Vec2 inward = -Vec2(std::cos(angle), std::sin(angle)) / radius;
        // For a box, side 0 gives 1 - (x - centre) / radius, which is negative right of the right
        // edge.
        canvas.Limits.push_back(
            {{Dot(inward, right), Dot(inward, up)}, 1 + Dot(inward, origin - LocalRect().Centre())});
    }
}

void Panel::Measure() {
    // Decided once, since the size copied below would make the panel look as if it had been given
    // one.
    if (!FollowsParent)
        FollowsParent = Size == Vec2(0) && !Anchor.X.IsSet() && !Anchor.Y.IsSet();
    if (const Widget* parent = *FollowsParent ? ParentWidget() : nullptr)
        Size = parent->Size;
}

} // namespace skerrow
