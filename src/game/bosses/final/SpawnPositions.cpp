/*
 * Computes sets of world positions and hands them out sorted by distance from a point. One
 * component calculates a grid from its own settings, the other collects the places of its
 * descendants. Both fill a Positions list that stays as it is until the next refresh, so later
 * movement of the objects does not show in it. Queries sort a copy and leave the stored order
 * alone.
 */
#include "game/bosses/final/SpawnPositions.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/VectorExtensions.h"

#include <algorithm>

namespace skerrow {

REFLECT(BrinkoGrid, Component, FIELDS(Length, Width, CellSize, ShouldStagger, StaggerOffset, OffsetX, OffsetZ),
        OPERATIONS(Refresh));
REFLECT(BrinkoPositionsFromChildren, Component);

std::vector<Vec3> OrderedByDistanceTo(std::vector<Vec3> points, Vec3 origin) {
    std::ranges::stable_sort(points, {}, [origin](Vec3 point) { return DistanceTo(point, origin); });
    return points;
}

void BrinkoGrid::OnFirstFrame() {
    // Walks a copy of the child list, because detaching a child changes the list being read.
    for (SceneObject* child : std::vector(Self().Children().begin(), Self().Children().end())) {
        child->SetParent(nullptr);
        Destroy(*child);
    }
    Refresh();
}

void BrinkoGrid::Refresh() {
    // A negative size is written back as 0, which gives an empty grid.
    Length = std::max(Length, 0);
    Width = std::max(Width, 0);
    Positions.clear();
    const Vec3 centre = Self().Position();
    const float halfRows = static_cast<float>(Length) / 2;
    const float halfColumns = static_cast<float>(Width) / 2;
    for (int row = 0; row < Length; ++row) {
        for (int column = 0; column < Width; ++column) {
            const auto r = static_cast<float>(row);
            const auto c = static_cast<float>(column);
            // Neighbouring rows lie CellSize + OffsetX apart, so 2 units with the defaults.
            float x = (r - halfRows) * CellSize + (r - 0.5f) * OffsetX;
            if (ShouldStagger && column % 2 == 1)
                x -= StaggerOffset;
            const float z = (c - halfColumns) * CellSize + (c - 0.5f) * OffsetZ;
            Positions.push_back(centre + Vec3(x, 0, z));
        }
    }
}

std::vector<Vec3> BrinkoGrid::GetPositionsOrderedByDistanceTo(Vec3 origin) const {
    if (Positions.empty())
        return {origin};
    return OrderedByDistanceTo(Positions, origin);
}

void BrinkoPositionsFromChildren::RefreshPositions() {
    Positions.clear();
    Self().Search(Inactive::Skip, [&](const SceneObject& below) {
        if (&below != &Self() && !below.Get<Arrangement>())
            Positions.push_back(below.Position());
        return false;
    });
}

std::vector<Vec3> BrinkoPositionsFromChildren::GetClosestPositions(Vec3 source) const {
    return OrderedByDistanceTo(Positions, source);
}

std::vector<Vec3> BrinkoPositionsFromChildren::GetClosestPositions(Vec3 source, int maximum) const {
    std::vector<Vec3> nearest = GetClosestPositions(source);
    // The limit is raised to 0 before the cast, since -1 as a size_t would be huge and let every
    // point through. With 3 points, a maximum of 5 returns 3 and -1 returns none.
    nearest.resize(std::min(nearest.size(), static_cast<size_t>(std::max(maximum, 0))));
    return nearest;
}

} // namespace skerrow
