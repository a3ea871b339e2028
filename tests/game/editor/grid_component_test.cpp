/*
 * Spawns a grid of 3 columns and 4 rows away from the origin and checks its cells, its conversions
 * between cells and world positions, and its rebuilds. Cells do not exist until a frame has run,
 * so the tests step before they look. A changed size or template takes effect after
 * rebuildRequested is set and another frame has passed.
 */
#include "game/editor/grid_component.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

struct GridComponentTest : EngineTest {
  Ref<GridComponentOfCells> SpawnGrid() {
    return Spawn(R"(
transform: {position: [10, 20, 5]}
components:
  GridComponentOfCells: {columns: 3, rows: 4, cellTemplate: {prefab: board/block}}
)")
        ->GetComponent<GridComponentOfCells>();
  }
};

TEST_F(GridComponentTest, RowsRunDownwardAndPositionsMapBack) {
  const auto grid = SpawnGrid();
  EXPECT_FALSE(grid->GetCell(0, 0));
  Step();
  EXPECT_EQ(grid->GetCell(2, 3)->gameObject->name, "2_3");
  EXPECT_EQ(grid->GetCell(2, 3)->transform->LocalPosition(), Vector3(2.2f, -3.3f, 0));
  // Cell (9, 9) is held to the last one, (2, 3). At 1.1 units a cell that is x = 10 + 2.2 and y =
  // 20 - 3.3.
  EXPECT_EQ(grid->CellToWorld(9, 9), Vector3(12.2f, 16.7f, 0));
  EXPECT_EQ(grid->WorldToCell({12.25f, 16.65f, 0}), GridPoint(2, 3));
  EXPECT_EQ(grid->WorldToCell({9.5f, 20, 0}, false), GridPoint(-1, 0));
  EXPECT_EQ(grid->WorldToCell({9.5f, 20, 0}), GridPoint(0, 0));
  EXPECT_FALSE(grid->GetCell(grid->Neighbour(2, 3, GridComponentBase::kBelow)));
  EXPECT_THROW(grid->SetCell(grid->cellTemplate, 3, 0), std::out_of_range);
}

TEST_F(GridComponentTest, ARebuildIsServedOnceAndReportsCellsWithoutTheComponent) {
  const auto grid = SpawnGrid();
  Step();
  int builds = 0;
  grid->Built.Add([&builds] { ++builds; });
  grid->columns = 4;
  EXPECT_FALSE(grid->GetCell(3, 0));

  grid->cellTemplate = GameObject::Create("Bare");
  grid->rebuildRequested = true;
  Step(3);
  EXPECT_EQ(builds, 1);
  // Four columns by four rows; the twelve cells of the first build must be gone.
  EXPECT_EQ(grid->transform->ChildCount(), 16);
  EXPECT_FALSE(grid->GetCell(0, 0));
  EXPECT_NE(TakeErrors().find("3_3"), std::string::npos);
}

}  // namespace
}  // namespace tl
