/*
 * Spawns a grid with three children, lets it lay them out and compares their local positions. The
 * list of places follows the order of the children, c, a, b, and not the order of the cells, so a
 * sorted layout shows as swapped entries. The first pass places children at once; later passes can
 * glide there by springs.
 */
#include "uikit/lists/child_grid_layout.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

class ChildGridLayoutTest : public EngineTest {
 protected:
  // The starting positions are off the cells and differ in order by name, by x and by y, so each
  // sorting gives itself away.
  void Lay(const std::string& settings) {
    grid =
        Spawn("components: {ChildGridLayout: {cellWidth: 100, cellHeight: 50, " + settings + R"(}}
children:
  - {name: c, transform: {position: [250, 20]}}
  - {name: a, transform: {position: [140, 80]}}
  - {name: b, transform: {position: [-60, 40]}})")
            ->GetComponent<ChildGridLayout>();
    Step();
  }

  std::vector<Vector2> Places() const {
    std::vector<Vector2> places;
    for (Transform* child : grid->transform->Children())
      places.push_back(child->LocalPosition().XY());
    return places;
  }

  Ref<ChildGridLayout> grid;
};

TEST_F(ChildGridLayoutTest, LaysOutOnceAtTheStart) {
  // Pivot 4 centres the block of two by two, a shift of (-50, 25). Vertical sorting goes from the
  // top down: a at 80, b at 40, c at 20. CellSnap rounds each child to its own nearest cell: a at
  // (140, 80) is 1.4 and 1.6 cells out and lands on (100, 100).
  const std::pair<const char*, std::vector<Vector2>> cases[] = {
      {"maxPerLine: 2, springMove: true", {{0, 0}, {100, 0}, {0, -50}}},
      {"maxPerLine: 2, pivot: 4", {{-50, 25}, {50, 25}, {-50, -25}}},
      {"arrangement: Vertical, pivot: 8", {{0, 100}, {0, 50}, {0, 0}}},
      {"sorting: Alphabetic", {{200, 0}, {0, 0}, {100, 0}}},
      {"sorting: Horizontal", {{200, 0}, {100, 0}, {0, 0}}},
      {"sorting: Vertical", {{200, 0}, {0, 0}, {100, 0}}},
      {"arrangement: CellSnap", {{200, 0}, {100, 100}, {-100, 50}}},
  };
  for (const auto& [settings, places] : cases) {
    Lay(settings);
    EXPECT_EQ(Places(), places) << settings;
    // The grid switches itself off after this pass.
    EXPECT_FALSE(grid->Enabled());
  }
}

TEST_F(ChildGridLayoutTest, LaterPassesSpringTheChildrenToTheirCells) {
  Lay("springMove: true, pivot: 1, sorting: Custom");
  const std::vector<Vector2> row{{-100, 0}, {0, 0}, {100, 0}};
  grid->customSort = ChildGridLayout::SortByName;
  grid->RepositionNow(true);
  // Two frames in, c is between the left cell and its new one on the right, so it neither jumped
  // nor stayed.
  Step(2);
  EXPECT_GT(Places()[0].x, row[0].x);
  EXPECT_LT(Places()[0].x, row[2].x);
  Wait(2);
  EXPECT_EQ(Places(), (std::vector{row[2], row[0], row[1]}));

  // The springs that have come to rest must not swallow the shift to the pivot.
  grid->springMove = false;
  grid->Reposition();
  EXPECT_EQ(Places(), (std::vector{row[2], row[0], row[1]}));
}

TEST_F(ChildGridLayoutTest, AddsAndRemovesChildren) {
  Lay("");
  const Ref<Transform> added = GameObject::Create("d")->transform;
  EXPECT_FALSE(grid->RemoveChild(added));
  grid->AddChild(added);
  EXPECT_EQ(grid->GetIndex(added), 3);
  EXPECT_FALSE(grid->GetChild(4) || grid->GetChild(-1));
  EXPECT_TRUE(grid->RemoveChild(grid->GetChild(0)));
  // No step is needed: d went in fourth, at 300, and closes up to 200 as soon as the first child
  // is gone.
  EXPECT_EQ(added->LocalPosition().x, 200);
}

}  // namespace
}  // namespace tl
