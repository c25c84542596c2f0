/*
 * Maps places on the sea to cells and stores a number for each cell in one flat array. Calls that
 * take a place go through GetXY and then share the bounds check of those that take a cell.
 */
#include "game/core/data/SeaGrid.h"

namespace skerrow::SeaPlane {

Grid::Grid(int length, int width, float cellSize, Vec3 originPosition)
    : length(length), width(width), cellSize(cellSize), originPosition(originPosition),
      gridArray(static_cast<size_t>(std::max(length, 0)) * std::max(width, 0)) {}

Vec3 Grid::GetWorldPosition(int x, int z) const {
    return originPosition + Vec3(x, 0, z) * cellSize;
}

glm::ivec2 Grid::GetXY(Vec3 worldPosition) const {
    const Vec3 cells = (worldPosition - originPosition) / cellSize;
    // Rounds down rather than towards zero: with cells of 10, a point 3 below the origin along x
    // gives -1, which is outside, not 0.
    return {FloorToInt(cells.x), FloorToInt(cells.z)};
}

int Grid::GetValue(int x, int y) const {
    return HasCell(x, y) ? gridArray[x * width + y] : 0;
}

int Grid::GetValue(Vec3 worldPosition) const {
    const glm::ivec2 cell = GetXY(worldPosition);
    return GetValue(cell.x, cell.y);
}

void Grid::SetValue(int x, int y, int value) {
    if (!HasCell(x, y))
        return;
    gridArray[x * width + y] = value;
    OnGridValueChanged.Raise(*this, {x, y});
}

void Grid::SetValue(Vec3 worldPosition, int value) {
    const glm::ivec2 cell = GetXY(worldPosition);
    SetValue(cell.x, cell.y, value);
}

} // namespace skerrow::SeaPlane
