#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Event.h"

// The namespace keeps this grid apart from the one that lays out widgets.
namespace skerrow::SeaPlane {

/// Square cells laid on the sea, each holding a whole number. Outside them, reads give 0 and writes are ignored.
class Grid {
public:
    struct OnGridValueChangedEventArgs {
        int x = 0;
        int y = 0;
    };

    /// The length runs along x and the width along z.
    Grid(int length, int width, float cellSize, Vec3 originPosition);

    /// The cell's south-west corner.
    Vec3 GetWorldPosition(int x, int z) const;
    int GetValue(int x, int y) const;
    int GetValue(Vec3 worldPosition) const;
    void SetValue(int x, int y, int value);
    void SetValue(Vec3 worldPosition, int value);

    /// Raised by every write to a cell, even of the value that it had.
    Event<Grid&, OnGridValueChangedEventArgs> OnGridValueChanged;

private:
    glm::ivec2 GetXY(Vec3 worldPosition) const;
    bool HasCell(int x, int y) const { return x >= 0 && x < length && y >= 0 && y < width; }

    int length;
    int width;
    float cellSize;
    Vec3 originPosition;
    std::vector<int> gridArray;
};

} // namespace skerrow::SeaPlane
