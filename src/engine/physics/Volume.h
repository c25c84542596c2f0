#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace skerrow {

/// The space a collider or a query takes up in the world: a box, or everything within a radius of a
/// line segment, which makes a capsule, a sphere or a point.
struct Volume {
    static Volume Sphere(Vec3 center, float radius);
    static Volume Capsule(Vec3 start, Vec3 end, float radius);
    static Volume Box(Vec3 center, Quat rotation, Vec3 halfSize);

    bool IsBox = false;
    Vec3 Center{0};
    Vec3 HalfSegment{0};
    float Radius = 0;
    Quat Rotation{1, 0, 0, 0};
    Vec3 HalfSize{0};

    bool IsFinite() const;
    /// Half the size of the axis-aligned box around it.
    Vec3 Extents() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Volume& other) const;
};

/// How near two volumes come, along the line between their nearest points.
struct Gap {
    /// Below 0 where they overlap.
    float Distance;
    /// From the second toward the first: the way the first would have to move to clear the second.
    Vec3 Normal;
};

/// The gap between two volumes of which at least one is round. Cores that meet, with no line between them, part
/// along the line between their centres, or else along X.
std::optional<Gap> GapBetween(const Volume& first, const Volume& second);

/// Where a moving volume first touches another.
struct Impact {
    float Distance;
    Vec3 Point;
    Vec3 Normal; ///< Out of the volume that was hit.
};

/// Slides a point, sphere or capsule along a unit direction. One that overlaps the target from the
/// start hits at distance 0, except for a point, which only hits from outside.
std::optional<Impact> Sweep(Volume mover, Vec3 direction, float maxDistance, const Volume& target);

} // namespace skerrow
