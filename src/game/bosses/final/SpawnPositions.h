#pragma once

#include "engine/scene/Component.h"

// Points that a fight lays out round an object, for what it spawns or places.
namespace skerrow {

/// A rectangle of points round its object, rows along x and columns along z, laid once when it starts. The children
/// that it is written with are only a guide for the eye, and go at the start.
class BrinkoGrid : public Component {
    REFLECTED(BrinkoGrid);

public:
    int Length = 10;
    int Width = 10;
    float CellSize = 1;
    /// Odd columns move back along x by StaggerOffset.
    bool ShouldStagger = false;
    float StaggerOffset = 0;
    /// Extra spacing for each row and column.
    float OffsetX = 1;
    float OffsetZ = 1;

    /// In world space.
    std::vector<Vec3> Positions;

    std::vector<Vec3> GridPositions() const { return Positions; }
    float Radius() const { return CellSize / 2; }

    /// Lays the points round where the object stands now, ignoring its rotation.
    void Refresh();
    /// Nearest first on the water, ties in grid order; the origin alone when there are none.
    std::vector<Vec3> GetPositionsOrderedByDistanceTo(Vec3 origin) const;

protected:
    void OnFirstFrame() override;
};

/// The places of its active descendants, taken once when it starts.
class BrinkoPositionsFromChildren : public Component {
    REFLECTED(BrinkoPositionsFromChildren);

public:
    std::vector<Vec3> Positions;

    void RefreshPositions();
    /// Nearest first on the water, ties in written order.
    std::vector<Vec3> GetClosestPositions(Vec3 source) const;
    std::vector<Vec3> GetClosestPositions(Vec3 source, int maximum) const;

protected:
    void OnFirstFrame() override { RefreshPositions(); }
};

/// Nearest first on the water; equal distances keep their order.
std::vector<Vec3> OrderedByDistanceTo(std::vector<Vec3> points, Vec3 origin);

} // namespace skerrow
