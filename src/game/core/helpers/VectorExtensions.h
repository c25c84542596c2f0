#pragma once

#include "engine/scene/Component.h"

#include <optional>

// Geometry seen from above. "Flat" means on the sea plane, with y ignored.
namespace skerrow {

/// A point, or an object standing for its position.
struct Place : Vec3 {
    Place(Vec3 point) : Vec3(point) {}
    Place(const SceneObject& object) : Vec3(object.Position()) {}
};

inline namespace VectorExtensions {

/// The height at which things lie on the water.
inline constexpr float WaterHeight = 0.01f;

inline Vec3 With(Vec3 point, std::optional<float> x, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(point.x), y.value_or(point.y), z.value_or(point.z)};
}
inline Vec3 Flat(Vec3 point) {
    return WithY(point, 0);
}
inline Vec3 WaterLevel(Vec3 point) {
    return WithY(point, WaterHeight);
}

inline Vec3 HeadingTo(Place source, Place destination) {
    return Vec3(destination) - Vec3(source);
}
/// Flat, unlike Distance.
inline float DistanceTo(Place source, Place destination) {
    return Length(Flat(HeadingTo(source, destination)));
}
inline Vec3 DirectionTo(Place source, Place destination) {
    return Normalized(HeadingTo(source, destination));
}
inline Vec3 DirectionToFlat(Place source, Place destination) {
    return Normalized(Flat(HeadingTo(source, destination)));
}

Vec3 Round(Place point);

/// 1 when the destination lies dead ahead, 0 abeam and -1 astern.
float GetForwardDotProduct(const SceneObject& source, Vec3 destination);
bool IsForwardFacingTarget(const SceneObject& source, Vec3 destination, float tolerance);
inline bool IsFacingSameDirection(const SceneObject& source, Vec3 destination, float tolerance) {
    return IsForwardFacingTarget(source, destination, tolerance);
}
bool IsRightFacingTarget(const SceneObject& source, Vec3 destination, float tolerance);
bool IsLeftFacingTarget(const SceneObject& source, Vec3 destination, float tolerance);
/// Further west.
inline bool IsLeftOf(Place source, Place other) {
    return source.x < other.x;
}

/// Reads "(1.5, 0, -2)". A piece that is no number gives 0; fewer than three pieces give nothing.
std::optional<Vec3> TryParse(std::string_view vectorString);
/// "(1.50, 0.00, -2.25)", as TryParse reads it.
std::string ToText(Vec3 value);

} // namespace VectorExtensions

inline namespace QuaternionExtensions {

inline Quat LookDirection(Vec3 from, Vec3 destination) {
    return Facing(destination - from);
}

} // namespace QuaternionExtensions

inline namespace MathHelper {

inline float GetSqrDistXZ(Vec3 a, Vec3 b) {
    return SqrLength(Flat(a - b));
}
inline float GetGridDist2D(Vec2 posA, Vec2 posB) {
    return Distance(posA, posB);
}

/// The nearest multiple, halves to even; 0 for a step of 0.
int RoundToNearest(int amount, int nearest);
/// Drops the input's fraction first.
inline int SnapToNearestNumber(float input, int snapSize) {
    return RoundToNearest(TruncateToInt(input), snapSize);
}
/// A result outside the limits is (NaN, NaN), unless it is asked for all the same.
Vec2 SnapToNearestGridCoord(Vec2 samplePosition, Vec2 cellSize, int minX, int maxX, int minY, int maxY,
                            bool returnInvalidCoords);

} // namespace MathHelper
} // namespace skerrow
