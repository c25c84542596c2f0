/*
 * Answers closest-point, overlap, gap and sweep queries by finding the nearest points of two cores
 * and then taking the radii into account. BetweenCores picks the routine: two segments are solved
 * directly, a segment and a box by a search with halving strides. It needs the round volume first,
 * so Overlaps and GapBetween swap their arguments when only the first is a box. Two boxes have no
 * nearest-point routine: Overlaps tests them on separating axes, and GapBetween returns nothing.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

// Compared with squared lengths in the segment code, where it amounts to a length of 1e-5, but
// with plain lengths in GapBetween.
constexpr float Tiny = 1e-10f;
constexpr float TouchDistance = 1e-4f;

/// The nearest points of two cores. A core is a volume without its radius: a segment or a box.
struct NearestPoints {
    Vec3 OnFirst;
    Vec3 OnSecond;
};

/// From -1 at the segment's start to 1 at its end.
float NearestAlong(const Volume& round, Vec3 point) {
    const float squared = glm::dot(round.HalfSegment, round.HalfSegment);
    // A sphere or a point has a zero HalfSegment, and dividing by its squared length would give
    // NaN.
    if (squared < Tiny)
        return 0;
    return std::clamp(glm::dot(point - round.Center, round.HalfSegment) / squared, -1.f, 1.f);
}

Vec3 NearestOnSegment(const Volume& round, Vec3 point) {
    return round.Center + round.HalfSegment * NearestAlong(round, point);
}

NearestPoints BetweenSegments(const Volume& first, const Volume& second) {
    const Vec3 across = glm::cross(first.HalfSegment, second.HalfSegment);
    const float squared = glm::dot(across, across);
    float along = 0;
    // Parallel segments, or one without length, have no usable cross product; the guess then stays
    // at the first one's centre.
    if (squared > Tiny)
        along = glm::dot(glm::cross(second.Center - first.Center, second.HalfSegment), across) / squared;
    const Vec3 guess = first.Center + first.HalfSegment * std::clamp(along, -1.f, 1.f);
    const Vec3 onSecond = NearestOnSegment(second, guess);
    // Projecting back onto the first segment corrects the guess where the second segment's end cut
    // its point short.
    return {NearestOnSegment(first, onSecond), onSecond};
}

NearestPoints BetweenSegmentAndBox(const Volume& round, const Volume& box) {
    const Quat toBox = glm::conjugate(box.Rotation);
    const Vec3 center = toBox * (round.Center - box.Center);
    const auto clampToBox = [&](Vec3 point) { return glm::clamp(point, -box.HalfSize, box.HalfSize); };
    if (round.HalfSegment == Vec3(0))
        return {round.Center, box.Center + box.Rotation * clampToBox(center)};

    // The distance to a box is convex along a line, so its slope changes sign once.
    const Vec3 half = toBox * round.HalfSegment;
    float along = 0;
    // The strides 0.5, 0.25 and so on add up to just under 1, so `along` stays on the segment.
    // With the nearest point at 0.75 it goes 0, 0.5, 0.75. A zero slope, as at a point inside the
    // box, ends the search.
    for (float stride = 0.5f; stride > 1e-6f; stride /= 2) {
        const Vec3 point = center + half * along;
        const float slope = glm::dot(point - clampToBox(point), half);
        if (slope == 0)
            break;
        along -= std::copysign(stride, slope);
    }
    return {round.Center + round.HalfSegment * along, box.Center + box.Rotation * clampToBox(center + half * along)};
}

NearestPoints BetweenCores(const Volume& round, const Volume& other) {
    return other.IsBox ? BetweenSegmentAndBox(round, other) : BetweenSegments(round, other);
}

bool BoxesOverlap(const Volume& first, const Volume& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.Rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.Rotation);
    const auto separates = [&](Vec3 axis) {
        // Vector times matrix dots the axis with each column, so this sums how far both boxes
        // extend along the axis.
        const float reach = glm::dot(glm::abs(axis * firstAxes), first.HalfSize) +
                            glm::dot(glm::abs(axis * secondAxes), second.HalfSize);
        return std::abs(glm::dot(axis, second.Center - first.Center)) > reach + TouchDistance;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i]))
            return false;
        // Parallel edges give a zero axis, on which distance and reach are both 0; it separates
        // nothing, and the face axes decide.
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(firstAxes[i], secondAxes[j])))
                return false;
    }
    return true;
}

/// Exact on a face, where the last short gap of a sweep is too small to give a direction.
Vec3 FaceNormal(const Volume& box, Vec3 point) {
    const Vec3 local = glm::conjugate(box.Rotation) * (point - box.Center);
    const Vec3 outside = glm::abs(local) - box.HalfSize;
    int axis = outside.x > outside.y ? 0 : 1;
    if (outside.z > outside[axis])
        axis = 2;
    Vec3 normal(0);
    normal[axis] = std::copysign(1.f, local[axis]);
    return box.Rotation * normal;
}

} // namespace

Volume Volume::Sphere(Vec3 center, float radius) {
    return {.Center = center, .Radius = radius};
}

Volume Volume::Capsule(Vec3 start, Vec3 end, float radius) {
    return {.Center = (start + end) / 2.f, .HalfSegment = (end - start) / 2.f, .Radius = radius};
}

// Radius stays 0, so the formulas that add or subtract radii hold for boxes too.
Volume Volume::Box(Vec3 center, Quat rotation, Vec3 halfSize) {
    return {.IsBox = true, .Center = center, .Rotation = rotation, .HalfSize = halfSize};
}

bool Volume::IsFinite() const {
    // One infinity or NaN in any component survives the sum, and opposite infinities make NaN, so
    // a single test covers all three.
    return std::isfinite(glm::dot(Center + Extents(), Vec3(1)));
}

Vec3 Volume::Extents() const {
    if (!IsBox)
        return glm::abs(HalfSegment) + Radius;
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    // A cube of half size 1 turned 45 degrees about Y reaches 0.707 + 0.707, about 1.414, along X
    // and Z.
    return glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z;
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 onCore = BetweenCores(Sphere(point, 0), *this).OnSecond;
    const float distance = glm::distance(point, onCore);
    // Returning the point itself at distance 0 also keeps the division from being 0 / 0.
    return distance <= Radius ? point : onCore + (point - onCore) * (Radius / distance);
}

bool Volume::Overlaps(const Volume& other) const {
    if (IsBox)
        return other.IsBox ? BoxesOverlap(*this, other) : other.Overlaps(*this);
    const auto [mine, theirs] = BetweenCores(*this, other);
    const float reach = Radius + other.Radius + TouchDistance;
    return glm::dot(mine - theirs, mine - theirs) <= reach * reach;
}

std::optional<Gap> GapBetween(const Volume& first, const Volume& second) {
    if (first.IsBox) {
        if (second.IsBox)
            return std::nullopt;
        std::optional<Gap> gap = GapBetween(second, first);
        // The swapped call has a round volume first and so returns a value, which makes the
        // dereference valid.
        gap->Normal = -gap->Normal;
        return gap;
    }
    const auto [mine, theirs] = BetweenCores(first, second);
    const float apart = glm::distance(mine, theirs);
    Vec3 normal = apart > Tiny ? (mine - theirs) / apart : first.Center - second.Center;
    if (apart <= Tiny)
        normal = glm::length(normal) > Tiny ? glm::normalize(normal) : Vec3(1, 0, 0);
    // Spheres of radius 1 with centres 1.5 apart give -0.5. Once the cores meet, the distance
    // stays at minus the summed radii, however deep they lie.
    return Gap{apart - first.Radius - second.Radius, normal};
}

// The gap between two convex volumes is convex along the sweep, so Newton's method closes in on the
// first touch without ever passing it.
std::optional<Impact> Sweep(Volume mover, Vec3 direction, float maxDistance, const Volume& target) {
    constexpr int MaxRefinements = 24;
    const Vec3 start = mover.Center;
    const bool isPoint = mover.Radius == 0 && mover.HalfSegment == Vec3(0);
    float travelled = 0;
    for (int i = 0; i < MaxRefinements; ++i) {
        const auto [onMover, onTarget] = BetweenCores(mover, target);
        const float apart = glm::distance(onMover, onTarget);
        const float gap = apart - mover.Radius - target.Radius;
        // Far from the origin, floats are coarser than the touch distance.
        const float tolerance = TouchDistance + 1e-6f * (glm::length(mover.Center) + glm::length(target.Center));
        const Vec3 normal = apart > tolerance ? (onMover - onTarget) / apart : -direction;
        if (gap <= tolerance) {
            if (isPoint && i == 0)
                return std::nullopt;
            return Impact{travelled, onTarget + normal * std::min(target.Radius, apart),
                          isPoint && target.IsBox ? FaceNormal(target, onMover) : normal};
        }
        const float closing = -glm::dot(direction, normal);
        // Moving away or sideways: since the gap is convex, it cannot shrink further on.
        if (closing <= 0)
            return std::nullopt;
        // Spheres of radius 0.5 with centres 5 apart, moving head on, have gap 4 and closing 1;
        // the next round finds gap 0 and reports distance 4.
        travelled += gap / closing;
        if (travelled > maxDistance)
            return std::nullopt;
        mover.Center = start + direction * travelled;
    }
    return std::nullopt;
}

} // namespace skerrow
