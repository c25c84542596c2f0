/*
 * Tells which way a point lies from an object, turns vectors into text and back, and snaps numbers
 * and points to steps. The facing tests share one measure: the dot product of the flat direction
 * to the destination with one of the object's axes, which must exceed the tolerance.
 */
#include "game/core/helpers/VectorExtensions.h"

#include "engine/base/Text.h"

namespace skerrow {
inline namespace VectorExtensions {

Vec3 Round(Place point) {
    // Qualified because this function's own name hides the scalar Round of the outer namespace.
    return {skerrow::Round(point.x), skerrow::Round(point.y), skerrow::Round(point.z)};
}

float GetForwardDotProduct(const SceneObject& source, Vec3 destination) {
    return Dot(DirectionToFlat(source, destination), source.Forward());
}

bool IsForwardFacingTarget(const SceneObject& source, Vec3 destination, float tolerance) {
    return GetForwardDotProduct(source, destination) > tolerance;
}

bool IsRightFacingTarget(const SceneObject& source, Vec3 destination, float tolerance) {
    return Dot(DirectionToFlat(source, destination), source.Right()) > tolerance;
}

bool IsLeftFacingTarget(const SceneObject& source, Vec3 destination, float tolerance) {
    return Dot(DirectionToFlat(source, destination), -source.Right()) > tolerance;
}

std::optional<Vec3> TryParse(std::string_view vectorString) {
    const std::string bare = ReplaceAll(ReplaceAll(vectorString, ")", ""), "(", "");
    // The pieces are views into bare, which must outlive them. Pieces after the third are ignored.
    const std::vector<std::string_view> pieces = Split(bare, ',');
    if (pieces.size() < 3)
        return std::nullopt;
    const auto axis = [&](int index) { return ParseFloat(pieces[index]).value_or(0); };
    return Vec3(axis(0), axis(1), axis(2));
}

std::string ToText(Vec3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

} // namespace VectorExtensions

inline namespace MathHelper {

int RoundToNearest(int amount, int nearest) {
    // The division is done in double to keep the fraction: with a step of 10, 15 gives 1.5, then 2
    // and 20, while 25 gives 2.5, then 2 and again 20.
    return nearest == 0 ? 0 : TruncateToInt(std::nearbyint(static_cast<double>(amount) / nearest) * nearest);
}

Vec2 SnapToNearestGridCoord(Vec2 samplePosition, Vec2 cellSize, int minX, int maxX, int minY, int maxY,
                            bool returnInvalidCoords) {
    // With cells of 5, (7.9, 4.2) is cut to (7, 4), becomes (1.4, 0.8) cells, rounds to (1, 1) and
    // snaps to (5, 5).
    const Vec2 cells = glm::trunc(samplePosition) / cellSize;
    const Vec2 snapped = Vec2(Round(cells.x), Round(cells.y)) * cellSize;
    const Rect limits{{minX, minY}, {maxX, maxY}};
    // The limits are tested after snapping, so a sample inside them can still be refused when its
    // grid point lies outside.
    return returnInvalidCoords || limits.Contains(snapped) ? snapped : Vec2(NAN);
}

} // namespace MathHelper
} // namespace skerrow
