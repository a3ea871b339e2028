#include "engine/core/errors.h"
#include "game/board/board_builder.h"
#include "game/board/level_file_loader.h"
#include "game/board/path_finder.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using LevelFileLoader::ParseCells;
using LevelFiles = EngineTest;

TEST(LevelText, RowsRunUpwardAndOddFieldsAreEmpty) {
  EXPECT_EQ(ParseCells("0,1,1\r\n x , 7 ,-2,9\r\n"), CellArray(3, 2, {0, 7, -2, 0, 1, 1}));
  EXPECT_EQ(ParseCells(",1.5\n3,4"), CellArray(2, 1, {0, 0}));
  EXPECT_THROW(ParseCells("1,2\n3\n"), DataError);
}

TEST(LevelGrid, OutsideIsEmptyToReadButBlockedToEnter) {
  LevelGrid grid;
  grid.cells = ParseCells("5,6,-1,0\n");
  EXPECT_EQ(grid.GetCell(-1, 0) + grid.GetCell(4, 0) + grid.GetCell(0, 1), 0);
  for (const auto& [x, blocked] :
       {std::pair{-1, true}, {0, false}, {1, true}, {2, true}, {3, false}}) {
    EXPECT_EQ(grid.IsBlockedFor(x, 0, 5), blocked) << x;
  }
}

TEST_F(LevelFiles, APictureWithABadOrRepeatedIdIsLeftOut) {
  WriteResource("levels/tiny.txt", "0,1,1\n1,1,-2\n");
  WriteResource("cards/tiny.yaml", R"(
base: cards/card
variants:
  - components: {CardVisual: {cardId: 1, name: first}}
  - components: {CardVisual: {cardId: 1, name: second}}
  - components: {CardVisual: {cardId: one}})");
  const LevelGrid grid = LevelFileLoader::Parse("levels/tiny");
  EXPECT_EQ(grid.LevelName(), "tiny");
  EXPECT_EQ(grid.CardCount(), 2);
  ASSERT_EQ(grid.CardVisuals().size(), 1u);
  EXPECT_EQ(grid.FindVisual(1)->name, "first");
  EXPECT_EQ(grid.FindVisual(1)->width, 3);
  EXPECT_THROW(LevelFileLoader::Parse("levels/none"), DataError);
}

TEST_F(LevelFiles, TheBuilderMakesACardForEachIdAndSlidesItInFromTheSide) {
  Spawn("components: {LevelFlowManager: {curves: {prefab: board/curves}}}");
  WriteResource("levels/tiny.txt", "0,0,0,0,4,0\n0,0,0,0,4,4\n1,0,3,0,0,0\n-1,2,2,0,0,0\n");
  WriteResource("cards/tiny.yaml", R"(
base: cards/card
variants:
  - components: {CardVisual: {cardId: 1}}
  - components: {CardVisual: {cardId: 2}}
  - components: {CardVisual: {cardId: 3}}
  - components: {CardVisual: {cardId: 4}})");
  const auto grid = std::make_shared<LevelGrid>(LevelFileLoader::Parse("levels/tiny"));
  const auto builder =
      Spawn("children: [{components: {BoardBuilder: {blockPrefab: {prefab: board/block}}}}]")
          ->GetComponentInChildren<BoardBuilder>();
  builder->Init(true, 0, grid, Entrance::FromLeft);

  std::vector<int> ids;
  for (const Ref<CardVisual>& visual : builder->Visuals()) ids.push_back(visual->Id());
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_FALSE(builder->FindCard(5));
  // The picture of the L is centred on the square that holds it.
  EXPECT_EQ(builder->FindCard(4)->visual->transform->LocalPosition(), Vector3(5, 3, 0));

  const Ref<Transform> two = builder->FindCard(2)->transform;
  Step();
  EXPECT_NEAR(two->LocalPosition().x, -2, 0.05);
  Wait(2.1);
  EXPECT_EQ(two->LocalPosition(), Vector3::kZero);
}

TEST(PathFinder, GivesThePathOrTheWayToWhatIsNearest) {
  struct Case {
    const char* board;
    bool found;
    std::vector<CellPath> out;
  };
  const Case cases[] = {
      {"0,0,0\n0,0,0\n0,0,0\n", true, {{{0, 1}, {1, 1}, {2, 1}}}},
      // Of two equal ways round, the lower is tried first.
      {"0,0,0\n0,-1,0\n0,0,0\n", true, {{{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}}},
      {"0,0,0\n1,0,0\n0,0,0\n", false, {}},
      {"1,0,0\n0,1,0\n1,0,0\n", false, {{{0, 0}}}},
      // The exit is taken; (1, 1) and (2, 0) are equally near, and the later one wins.
      {"1,1,1\n0,0,1\n1,0,0\n", false, {{{0, 1}, {1, 1}, {1, 0}, {2, 0}}}},
  };
  for (const Case& each : cases) {
    const CellArray cells = ParseCells(each.board);
    std::vector<CellPath> out = {{{9, 9}}};
    EXPECT_EQ(PathFinder(cells).Search(0, 1, 2, 1, out).has_value(), each.found) << each.board;
    EXPECT_EQ(out, each.out) << each.board;
  }
}

}  // namespace
}  // namespace tl
