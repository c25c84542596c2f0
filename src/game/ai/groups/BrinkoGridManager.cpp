/*
 * Finds a grid cell by building its name from the coordinates and scanning the manager's direct
 * children for it. The three game events are bound on creation to handlers with empty bodies.
 */
#include "game/ai/groups/BrinkoGridManager.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(BrinkoWorldGrid, Component, FIELDS(CoordX, CoordY));
REFLECT(BrinkoGridManager, Component, FIELDS(Grids));

void BrinkoGridManager::OnCreate() {
    GameManager::OnWarmupBegin.Add(this, &BrinkoGridManager::OnWarmupBegin);
    GameManager::OnLocaleChange.Add(this, &BrinkoGridManager::OnLocaleChange);
    GameManager::OnBeginPlay.Add(this, &BrinkoGridManager::OnBeginPlay);
}

BrinkoWorldGrid* BrinkoGridManager::GetGridComponent(int x, int y) const {
    const std::string name = fmt::format("BrinkoWorldGrid_{}_{}", x, y);
    for (int i = 0; i < Self().ChildCount(); ++i) {
        SceneObject& child = Self().Child(i);
        // Only the name counts, not CoordX and CoordY: (2, -1) looks for "BrinkoWorldGrid_2_-1".
        // The first child of that name settles the search, even when it carries no grid.
        if (child.Name != name)
            continue;
        if (BrinkoWorldGrid* grid = child.Get<BrinkoWorldGrid>())
            return grid;
        Log::Error(
            "Brinko Grid Manager: Failed to find grid component at coord ({},{}). Missing grid component on child.", x,
            y);
        return nullptr;
    }
    Log::Error("Brinko Grid Manager: Failed to find grid component at coord ({},{}). Missing child.", x, y);
    return nullptr;
}

} // namespace skerrow
