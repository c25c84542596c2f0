/*
 * Checks the sources that supply spawn points and spawn objects: a computed grid, markers placed
 * as children, and a container that cycles through its list. The grid is laid out by Refresh, or
 * by its own start once frames run, and both point sources can order their points by distance from
 * a given place. Expected points are compared in order, so the sequence matters as much as the
 * positions.
 */
#include "game/bosses/final/SpawnPositions.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/bosses/final/ObjectContainer.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using SpawnPositions = EngineTest;

// Compares within a small distance, since computed float coordinates need not match exactly.
MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < 1e-4f;
}

TEST_F(SpawnPositions, AGridLaysItsPointsRowByRowWithItsSpacingAndStagger) {
    auto& grid = Spawn("components: {BrinkoGrid: {Length: 2, Width: 2, CellSize: 1, OffsetX: 1, OffsetZ: 1}}")
                     .Require<BrinkoGrid>();
    grid.Refresh();
    // The step is 2 on each axis, cell size 1 plus offset 1, and z runs fastest: both points at x
    // -1.5 come before those at 0.5.
    EXPECT_THAT(grid.Positions, ElementsAre(Near(Vec3(-1.5f, 0, -1.5f)), Near(Vec3(-1.5f, 0, 0.5f)),
                                            Near(Vec3(0.5f, 0, -1.5f)), Near(Vec3(0.5f, 0, 0.5f))));

    grid.ShouldStagger = true;
    grid.StaggerOffset = 0.25f;
    grid.Self().SetPosition({10, 2, 0});
    grid.Refresh();
    // The grid follows its object's position, height included, and the stagger moves every second
    // point of a row back along x: -1.5 + 10 gives 8.5, then 8.5 - 0.25 gives 8.25.
    EXPECT_THAT(grid.Positions, ElementsAre(Near(Vec3(8.5f, 2, -1.5f)), Near(Vec3(8.25f, 2, 0.5f)),
                                            Near(Vec3(10.5f, 2, -1.5f)), Near(Vec3(10.25f, 2, 0.5f))));

    // Nearest first on the water, whatever the height; an empty grid has only the origin to give.
    EXPECT_THAT(grid.GetPositionsOrderedByDistanceTo({11, -5, 1}).front(), Near(Vec3(10.25f, 2, 0.5f)));
    grid.Length = -3;
    grid.Refresh();
    EXPECT_TRUE(grid.Positions.empty());
    EXPECT_THAT(grid.GetPositionsOrderedByDistanceTo({4, 0, 4}), ElementsAre(Near(Vec3(4, 0, 4))));
}

TEST_F(SpawnPositions, AGridsGuideChildrenGoAtItsStart) {
    SceneObject& object = Spawn("{components: {BrinkoGrid: {Length: 3, Width: 1}}, children: {A: {}, B: {}}}");
    RunFrames(2);
    EXPECT_EQ(object.ChildCount(), 0);
    // Refresh is not called here; the three points, 3 by 1, come from the frames run above.
    EXPECT_EQ(object.Require<BrinkoGrid>().Positions.size(), 3u);
}

TEST_F(SpawnPositions, MarkersAreTakenOnceAndGivenNearestFirst) {
    auto& marks = Spawn("{components: {BrinkoPositionsFromChildren: {}}, children: {Far: {position: [9, 0, 0]}, "
                        "Near: {position: [1, 5, 0]}, Off: {active: false, position: [0, 0, 0]}, "
                        "Mid: {position: [0, 0, 4], children: {Below: {position: [0, 0, 1]}}}}}")
                      .Require<BrinkoPositionsFromChildren>();
    RunFrames(1);
    // Height is ignored: Near lies 1 away on the water but about 5.1 in space, which would put it
    // last but one. Below counts as a marker too, at its parent's 4 plus its own 1, while the
    // inactive Off is left out.
    EXPECT_THAT(marks.GetClosestPositions({0, 0, 0}),
                ElementsAre(Near(Vec3(1, 5, 0)), Near(Vec3(0, 0, 4)), Near(Vec3(0, 0, 5)), Near(Vec3(9, 0, 0))));
    // Asking for more points than there are gives all four, without padding or repeats.
    EXPECT_EQ(marks.GetClosestPositions({0, 0, 0}, 10).size(), 4u);
    EXPECT_THAT(marks.GetClosestPositions({10, 0, 0}, 1), ElementsAre(Near(Vec3(9, 0, 0))));
}

TEST_F(SpawnPositions, AContainerHandsOutItsObjectsInTurnAndWrapsRound) {
    auto& container = BuildAsset<EntityContainer>(
        "{type: EntityContainer, Objects: [Units/Obstacles/Falling_Boulder, Units/Obstacles/Falling_Anvil, "
        "Units/Obstacles/Falling_Cage]}");
    std::vector<int> turns;
    for (int i = 0; i < 5; ++i) {
        container.GetNextObject();
        turns.push_back(container.Index);
    }
    // The first call leaves the index at 0, and with three objects the fourth call comes back to
    // it.
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_EQ(container.ObjectsLabelName(), "Entities");
}

} // namespace
} // namespace skerrow
