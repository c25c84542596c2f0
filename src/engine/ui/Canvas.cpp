/*
 * Paints an image onto four corners by clipping them as a polygon and handing what is left to the
 * quad list. Draw fills Polygon, Cut trims it by one limit after another with Spare as its second
 * buffer, and only then are the points taken through LocalToWorld, so limits are in the canvas's
 * own space.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace skerrow {

Canvas::Corners CornersOf(Rect area) {
    return {area.Min, Vec2{area.Min.x, area.Max.y}, area.Max, Vec2{area.Max.x, area.Min.y}};
}

void Canvas::Draw(const ImageRegion& region, Rect area, Color tint) {
    if (area.Min.x != area.Max.x && area.Min.y != area.Max.y)
        Draw(region, CornersOf(area), tint, tint);
}

void Canvas::Draw(const ImageRegion& region, const Corners& corners, Color bottom, Color top) {
    const Corners uvs = CornersOf({region.BottomLeft, region.TopRight});
    Polygon.assign({{corners[0], uvs[0], bottom},
                    {corners[1], uvs[1], top},
                    {corners[2], uvs[2], top},
                    {corners[3], uvs[3], bottom}});
    for (const HalfPlane& limit : Limits)
        Cut(limit);

    Style.Picture = region.Page;
    const auto place = [&](std::size_t index) {
        // An odd polygon repeats its last point: five points give 0, 1, 2, 3 and then 0, 3, 4, 4.
        const Vertex& vertex = Polygon[std::min(index, Polygon.size() - 1)];
        return QuadVertex{Vec3(LocalToWorld * Vec4(vertex.Position, 0, 1)), vertex.Uv, vertex.Tint * Shade};
    };
    for (std::size_t i = 1; i + 1 < Polygon.size(); i += 2)
        Output.Add(Style, Quad{place(0), place(i), place(i + 1), place(i + 2)});
}

void Canvas::Cut(const HalfPlane& limit) {
    if (std::ranges::all_of(Polygon, [&](const Vertex& vertex) { return limit.Distance(vertex.Position) >= 0; }))
        return;

    Spare.clear();
    for (std::size_t i = 0; i < Polygon.size(); ++i) {
        const Vertex& from = Polygon[i];
        const Vertex& to = Polygon[(i + 1) % Polygon.size()];
        const float fromDistance = limit.Distance(from.Position);
        const float toDistance = limit.Distance(to.Position);
        if (fromDistance >= 0)
            Spare.push_back(from);
        if ((fromDistance >= 0) != (toDistance >= 0)) {
            // The two distances lie on different sides of zero, so the divisor cannot be 0.
            // Distances of 3 and -1 put the new point at 0.75 of the edge.
            const float t = fromDistance / (fromDistance - toDistance);
            Spare.push_back(
                {glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
        }
    }
    Polygon.swap(Spare);
}

} // namespace skerrow
