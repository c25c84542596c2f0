/*
 * Turns a row of points into a strip of quads that faces the camera. Submit and WorldBounds fetch
 * the points through WorldPoints, so the kinds of ribbon differ only in where these come from. A
 * trail grows and trims its path in its late update, and drawing only reads it.
 */
#include "engine/render/Ribbons.h"

#include "engine/render/CameraPass.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Ribbon, Drawable, FIELDS(Width, WidthCurve, StartColor, EndColor, SoftEdges, Additive));
REFLECT(LineRibbon, Ribbon, FIELDS(Points, WorldSpace));
REFLECT(TrailRibbon, Ribbon, FIELDS(Lifetime, PointSpacing), OPERATIONS(Clear));

Bounds Ribbon::WorldBounds() const {
    const std::span<const Vec3> points = WorldPoints();
    Bounds bounds = Bounds::Around(points.empty() ? Self().Position() : points.front(), Vec3(0));
    for (const Vec3& point : points)
        bounds.Enclose(point);
    // Submit reaches half the width to each side, so this margin has room for a width curve of up
    // to 2.
    return {bounds.Min - Width, bounds.Max + Width};
}

void Ribbon::Submit(CameraPass& pass) const {
    const std::span<const Vec3> points = WorldPoints();
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    // Catches no points, a single point and points that all coincide, since the shares below
    // divide by this length.
    if (!(length > 0))
        return;

    QuadStyle style = MaterialQuadStyle();
    if (!style.Picture && SoftEdges)
        style.Picture = &Pictures::SoftStripe();
    if (Additive)
        style.Blend = QuadBlend::Additive;
    const Color tint = Tint();
    const float uScale = Material ? Material->TextureScale.x : 1;
    const float uOffset = Material ? Material->TextureOffset.x : 0;

    float travelled = 0;
    QuadVertex lastTop{};
    QuadVertex lastBottom{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its neighbour before to its neighbour after, so both
        // quads that meet there share one edge. An end stands in for the neighbour it lacks.
        const Vec3 before = points[i > 0 ? i - 1 : i];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        travelled += Distance(before, points[i]);
        // Points at x = 0, 1 and 4 get shares of 0, 0.25 and 1, so uneven spacing does not distort
        // the picture.
        const float share = travelled / length;
        const Vec3 sight = pass.Eye.Orthographic ? pass.Eye.Forward : Normalized(points[i] - pass.Eye.Position);
        const Vec3 side =
            Normalized(Cross(sight, Normalized(after - before))) * (Width * WidthCurve.Evaluate(share) / 2);
        const Color color = Lerp(StartColor, EndColor, share) * tint;
        const QuadVertex top{points[i] + side, {share * uScale + uOffset, 0}, color};
        const QuadVertex bottom{points[i] - side, {top.Uv.x, 1}, color};
        if (i > 0)
            pass.Quads.Add(style, Quad{lastTop, top, bottom, lastBottom});
        lastTop = top;
        lastBottom = bottom;
    }
}

std::span<const Vec3> LineRibbon::WorldPoints() const {
    if (WorldSpace)
        return Points;
    static std::vector<Vec3> transformed;
    transformed.clear();
    for (const Vec3& point : Points)
        transformed.push_back(TransformPoint(Self().WorldMatrix(), point));
    return transformed;
}

void TrailRibbon::Clear() {
    Path.clear();
    Ages.clear();
}

void TrailRibbon::OnEnable() {
    Ribbon::OnEnable();
    // The object may have moved while disabled, and old points would draw a band across the gap.
    Clear();
}

void TrailRibbon::OnLateUpdate() {
    for (float& age : Ages)
        age += Time::Delta();

    const Vec3 position = Self().Position();
    // The first point moves with the object until it is PointSpacing from the second. Then a new
    // one takes over and the old one stays put.
    if (Path.size() < 2 || Distance(Path[0], Path[1]) >= PointSpacing) {
        Path.insert(Path.begin(), position);
        Ages.insert(Ages.begin(), 0);
    } else if (position != Path[0]) {
        Path[0] = position;
        Ages[0] = 0;
    }

    while (Path.size() > 1 && Ages.back() > Lifetime) {
        const std::size_t next = Path.size() - 2;
        // With a lifetime of 0.4 and ages of 0.3 and 0.5, the last point moves halfway to its
        // neighbour and takes the age 0.4, which ends the loop.
        if (Ages[next] < Lifetime) {
            Path.back() = Lerp(Path[next], Path.back(), InverseLerp(Ages[next], Ages.back(), Lifetime));
            Ages.back() = Lifetime;
        } else {
            Path.pop_back();
            Ages.pop_back();
        }
    }
}

std::span<const Vec3> TrailRibbon::WorldPoints() const {
    return Path;
}

} // namespace skerrow
