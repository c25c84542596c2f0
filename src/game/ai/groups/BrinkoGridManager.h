#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// One cell of the sea as the steering sees it: a child of the grid manager named "BrinkoWorldGrid_x_y".
class BrinkoWorldGrid : public Component {
    REFLECTED(BrinkoWorldGrid);

public:
    int CoordX = 0;
    int CoordY = 0;
};

/// Finds the grid of a cell of the sea by its name.
class BrinkoGridManager : public Component {
    REFLECTED(BrinkoGridManager);

public:
    Ref<BrinkoWorldGrid> CurrentGrid;
    std::vector<Ref<BrinkoWorldGrid>> Grids;
    int LastCoordX = 0;
    int LastCoordY = 0;

    BrinkoGridManager* ManagerInstance() { return this; }
    /// None, with an error, when the cell has no child or the child no grid.
    BrinkoWorldGrid* GetGridComponent(int x, int y) const;
    /// Cells are laid out in the scene, never made while sailing.
    BrinkoWorldGrid* InitializeCellGrid(Vec2 /*worldCell*/) const { return nullptr; }

protected:
    void OnCreate() override;

private:
    void OnWarmupBegin() {}
    void OnLocaleChange() {}
    void OnBeginPlay() {}
};

} // namespace skerrow
