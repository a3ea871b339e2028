/*
 * Drags cards over a level grid and checks where they stop, what the grid records and how a
 * dropped card settles. Build makes a board from a cell array and hands it a LevelGrid that the
 * fixture keeps, so a test can read the cells after a move. A card's local position is its offset
 * from the cell where it started. MoveBy updates the grid at once, while Drop starts a glide that
 * needs frames to finish.
 */
#include "game/cards/card.h"

#include <random>

#include "game/board/board_builder.h"
#include "game/board/level_file_loader.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class CardMoves : public EngineTest {
 protected:
  struct Placed {
    int id, x, y;
  };

  void SetUp() override {
    EngineTest::SetUp();
    Spawn("components: {Camera: , CameraService: }");
  }

  void Build(const CellArray& cells) {
    DestroyImmediate(board);
    board = Spawn("children: [{components: {BoardBuilder: {blockPrefab: {prefab: board/block}}}}]");
    builder = board->GetComponentInChildren<BoardBuilder>();
    grid = std::make_shared<LevelGrid>();
    grid->cells = cells;
    grid->cardCount = static_cast<int>(cells.DistinctValues().size());
    builder->Init(true, 0, grid, Entrance::None);
  }

  /// Card 1 is the one block on (3, 4).
  Ref<Card> BuildWith(std::initializer_list<Placed> others) {
    CellArray cells(16, 9);
    cells.Set(3, 4, 1);
    for (const Placed& other : others) cells.Set(other.x, other.y, other.id);
    Build(cells);
    return builder->FindCard(1);
  }

  /// How deep any block lies in a cell that is not the card's to enter.
  float Trespass(const Card& card) const {
    float deepest = 0;
    // A block is one cell wide and touches at most four cells. With its centre at (5.6, 4.5) these
    // are columns 5 and 6 of row 4; if (6, 4) is blocked, its centre is 0.9 away and the depth is
    // 1 - 0.9 = 0.1.
    for (const Vector2 center : card.BlockPositions()) {
      for (const float x : {std::floor(center.x - 0.5f), std::ceil(center.x - 0.5f)}) {
        for (const float y : {std::floor(center.y - 0.5f), std::ceil(center.y - 0.5f)}) {
          if (!grid->IsBlockedFor(Mathf::ToInt(x), Mathf::ToInt(y), card.id)) continue;
          const Vector2 apart = center - CellCenter({x, y}).XY();
          deepest = std::max(deepest, 1 - std::max(std::abs(apart.x), std::abs(apart.y)));
        }
      }
    }
    return deepest;
  }

  Ref<GameObject> board;
  Ref<BoardBuilder> builder;
  std::shared_ptr<LevelGrid> grid;
};

TEST_F(CardMoves, LimitsCountWholeCellsAndPullBackToACentre) {
  Ref<Card> card = BuildWith({});
  EXPECT_EQ(card->LimitRight(0.3f), 0.3f);
  // From column 3 of 16 there are 15 - 3 = 12 cells to the right, and from row 4 of 9 there are 4
  // both up and down.
  EXPECT_EQ(card->LimitRight(20), 12);
  EXPECT_EQ(card->LimitLeft(-20), -3);
  EXPECT_EQ(card->LimitUp(20), 4);
  EXPECT_EQ(card->LimitDown(-20), -4);

  card = BuildWith({{2, 4, 4}});
  // Card 2 fills the next cell to the right. A card 0.2 short of its centre may go those 0.2, one
  // 0.3 past it may go no further, and one that is also 0.4 off its row is pushed back by 0.3.
  const std::pair<Vector2, float> cases[] = {
      {{-0.2f, 0}, 0.2f}, {{0.3f, 0}, 0}, {{0.3f, 0.4f}, -0.3f}};
  for (const auto& [offset, allowed] : cases) {
    card->transform->SetLocalPosition(offset);
    EXPECT_NEAR(card->LimitRight(1), allowed, 1e-5);
  }
}

TEST_F(CardMoves, AFastDragStopsAtFirstContact) {
  Ref<Card> card = BuildWith({{2, 7, 4}});
  for (const Vector2 step : {Vector2{0, 0.25f}, {0.5f, 0}, {20, 0}}) card->MoveBy(step.x, step.y);
  EXPECT_EQ(grid->GetCell(7, 4), 2);
  EXPECT_EQ(grid->GetCell(6, 4), 1);

  card = BuildWith({});
  card->MoveBy(0, 0.4f);
  card->MoveBy(0, 20);
  EXPECT_EQ(card->transform->LocalPosition(), Vector3(0, 4, 0));
}

TEST_F(CardMoves, ACardSlipsIntoAGapOfItsOwnWidthWithoutExactAim) {
  for (const float miss : {-0.09f, 0.09f}) {
    const Ref<Card> card = BuildWith({{-1, 4, 3}, {-1, 4, 5}});
    card->MoveBy(0, miss);
    for (int i = 0; i < 10; ++i) card->MoveBy(0.2f, 0);
    EXPECT_EQ(grid->GetCell(5, 4), 1) << miss;
  }
}

TEST_F(CardMoves, ADropGlidesToTheNearestCellAndTheGridFollowsEvenFromHalfway) {
  // From column 3 a move of 2.5 ends half way between 5 and 6 and falls back to 5, while 2.501
  // goes on to 6.
  for (const auto& [moved, column] : {std::pair{2.5f, 5}, {2.501f, 6}, {-0.2f, 3}}) {
    const Ref<Card> card = BuildWith({});
    card->MoveBy(moved, 0);
    card->Drop();
    EXPECT_TRUE(card->IsMoving());
    Step(4);
    EXPECT_FALSE(card->IsMoving());
    EXPECT_TRUE(grid->IsCardOverlapping(*card));
    EXPECT_EQ(grid->cells.CellsOf(1), (CellPath{{static_cast<float>(column), 4}}));
  }
}

TEST_F(CardMoves, NoCardCanTakeTheCellThatAnotherIsGlidingTo) {
  const Ref<Card> card = BuildWith({{2, 3, 5}});
  card->MoveBy(0.5f, 0);
  card->Drop();
  // Card 1 is still gliding back to (3, 4): no frame has passed since the drop, yet its claim on
  // the cell must already hold.
  builder->FindCard(2)->MoveBy(0, -1);
  Step(4);
  EXPECT_EQ(grid->GetCell(3, 4), 1);
  EXPECT_EQ(grid->GetCell(3, 5), 2);
}

TEST_F(CardMoves, NoDragSlowOrViolentCostsACellOrEndsInsideAnother) {
  std::mt19937 dice(1976);
  for (const std::string& path : LevelFileLoader::LevelNames()) {
    const CellArray start = LevelFileLoader::ParseCells(LevelFileLoader::LoadFromResources(path));
    Build(start);
    const std::vector<int> values = start.DistinctValues();
    for (int drag = 0; drag < 120; ++drag) {
      const Ref<Card> card = builder->FindCard(values[dice() % values.size()]);
      // A drawn value need not belong to a card, so the search may come back empty.
      if (!card) continue;
      const float reach = std::array{0.15f, 1.5f, 20.0f}[drag % 3];
      std::uniform_real_distribution<float> step(-reach, reach);
      for (int move = 0; move < 10; ++move) {
        card->MoveBy(step(dice), step(dice));
        ASSERT_LT(Trespass(*card), 0.101f) << path << " drag " << drag;
      }
      card->Drop();
      while (card->IsMoving()) Step();
      // Cells may change places, but none may vanish or appear twice.
      ASSERT_TRUE(std::ranges::is_permutation(grid->cells.Values(), start.Values())) << path;
    }
  }
}

}  // namespace
}  // namespace tl
