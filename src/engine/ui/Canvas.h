#pragma once

#include "engine/render/Quads.h"
#include "engine/ui/images/ImageCache.h"

namespace skerrow {

/// The points p for which dot(Normal, p) + Offset is not negative.
struct HalfPlane {
    Vec2 Normal{0};
    float Offset = 0;

    float Distance(Vec2 point) const { return Dot(Normal, point) + Offset; }
};

/// What a widget paints on, in its own space. Clipping is done here rather than on the graphics device, so that it
/// nests, takes any convex shape and splits no draw call.
class Canvas {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec2, 4>;

    explicit Canvas(QuadList& output) : Output(output) {}

    Mat4 LocalToWorld{1};
    float PixelsPerUnit = 1;
    /// Multiplies every colour.
    Color Shade{1, 1, 1, 1};
    QuadStyle Style;
    /// Only what lies within all of these is painted.
    std::vector<HalfPlane> Limits;

    void Draw(const ImageRegion& region, const Corners& corners, Color bottom, Color top);
    void Draw(const ImageRegion& region, Rect area, Color tint);

private:
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        Color Tint;
    };

    void Cut(const HalfPlane& limit);

    QuadList& Output;
    std::vector<Vertex> Polygon;
    std::vector<Vertex> Spare;
};

Canvas::Corners CornersOf(Rect area);

} // namespace skerrow
