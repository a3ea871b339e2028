/*
 * Tests how level text becomes cells, how cells and card pictures become a level, how a board is
 * built from that and how a path is searched on it. Level text is written with the top row first,
 * while cells are stored from the bottom row up, and the expected values depend on this
 * throughout. Parser and path tests work on short strings; the LevelFiles tests write a level and
 * its cards under one name first, because Parse finds both by that name.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "game/board/board_builder.h"
#include "game/board/level_file_loader.h"
#include "game/board/level_text.h"
#include "game/board/path_finder.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using LevelFileLoader::ParseCells;
using LevelFiles = EngineTest;
using testing::ThrowsMessage;

/// A level of the shipped size with these lines at its bottom, each filled out with free cells.
std::string LevelOf(const std::vector<std::string>& bottomLines) {
  // The free rows go first because the first line is the top row: with nine rows, four given lines
  // get five free ones above them. There may be no more given lines than kRows, or the unsigned
  // subtraction wraps round.
  std::vector<std::string> lines(LevelText::kRows - bottomLines.size(), "0");
  lines.insert(lines.end(), bottomLines.begin(), bottomLines.end());
  std::string text;
  for (std::string& line : lines) {
    // Cells are counted once, before the line grows: "0,1,1" counts 3 and gets 13 more to reach 16
    // columns. A line that is already long enough stays as it is.
    for (auto cells = Split(line, ',').size(); cells < LevelText::kColumns; ++cells) line += ",0";
    text += line + '\n';
  }
  return text;
}

TEST(LevelText, RowsRunUpwardAndMaySpaceTheirCellsOrEndInACommaAsTheEditorPrints) {
  // Three across and two up: the text's second line, 7, 20, -2, is row 0 and comes first here.
  const CellArray cells(3, 2, {7, 20, -2, 0, 1, 1});
  EXPECT_EQ(ParseCells("0,1,+1\r\n 7 , 20 ,-2\r\n"), cells);
  EXPECT_EQ(ParseCells("0,1,1,\n7,20,-2, \r\n"), cells);
}

TEST(LevelText, AFileThatBreaksTheRuleIsRefusedAtItsFirstFault) {
  // A single comma at the end of a line is forgiven, so "1,1,1,," still has a fourth cell and is
  // refused for its count. A number too large for an int is reported in the same words as a cell
  // that holds letters.
  const std::pair<const char*, const char*> cases[] = {
      {"0,1,1\n1,x,1\n", "line 2, cell 2: 'x' is no number"},
      {"0,1,1\n1,1.5,1\n", "line 2, cell 2: '1.5' is no number"},
      {"0,1,+-1\n", "line 1, cell 3: '+-1' is no number"},
      {"0,1,99999999999\n", "line 1, cell 3: '99999999999' is no number"},
      {"0,,1\n", "line 1, cell 2 is empty"},
      {"0,21,1\n", "line 1, cell 2: 21 is no card; cards run from 1 to 20"},
      {"0,1,1\n1,1,1,0\n", "line 2 has 4 cells, not 3"},
      {"0,1,1\n1,1,1,,\n", "line 2 has 4 cells, not 3"},
      {"0,1,1\n1\n", "line 2 has 1 cell, not 3"},
      {"0,1,1\n\n1,1,1\n", "line 2 is empty"},
      {"0,1,1\n1,1,1", "line 2 does not end in a line feed"},
      {" \n", "line 1 is empty"},
      {"", "the file is empty"},
  };
  for (const auto& [text, fault] : cases) {
    // The init capture names a plain reference, because not every compiler lets a lambda capture a
    // structured binding directly.
    EXPECT_THAT([&text = text] { ParseCells(text); }, ThrowsMessage<DataError>(fault)) << text;
  }
}

TEST(LevelText, ABoardTooLargeToHoldIsRefusedBeforeACellIsKept) {
  // 65,536 cells across and 65,536 lines: their product overflows a 32-bit count.
  std::string wide;
  for (int x = 0; x < 1 << 16; ++x) wide += "0,";
  // The last "0" makes 65,537 cells in the first line, and its feed with the 65,535 bare ones
  // makes 65,536 lines. Those empty lines are faults too, so getting the message about size shows
  // that size is judged before them.
  const std::string text = wide + "0\n" + std::string((1 << 16) - 1, '\n');
  EXPECT_THAT([&] { ParseCells(text); },
              ThrowsMessage<DataError>("a board of 65537 by 65536 cells is more than the 1048576 "
                                       "that a level may have"));

  // 65,536 times 65,536 is 2^32, which is 0 in 32 bits and would pass a check made on the wrapped
  // product.
  const std::tuple<int, int, const char*> sizes[] = {
      {1 << 16, 1 << 16, "a board of 65536 by 65536 cells"},
      {1 << 20, 2, "a board of 1048576 by 2 cells"},
      {-1, 9, "no board is -1 by 9 cells"},
  };
  for (const auto& [columns, rows, fault] : sizes) {
    const LevelText level = LevelText::Read("0\n", columns, rows);
    EXPECT_TRUE(level.fault.starts_with(fault)) << level.fault;
    // A size that is refused leaves no cells at all, unlike a fault in the text, which keeps what
    // could be read.
    EXPECT_TRUE(level.cells.empty());
  }
  // 1,024 by 1,024 is exactly the 1,048,576 allowed, and even an empty text yields a full board of
  // cells.
  EXPECT_EQ(LevelText::Read("", 1 << 10, 1 << 10).cells.size(), std::size_t{1} << 20);
}

TEST(LevelText, ReadsAsFarAsItMakesSenseSoThatTheEditorCanShowTheRest) {
  const struct {
    const char* text;
    std::vector<int> bottomUp;
    const char* fault;
  } cases[] = {
      {"1, 2\r\n-3,4,\r\n", {-3, 4, 1, 2}, ""},
      {"1,2\n3,4", {3, 4, 1, 2}, "line 2 does not end in a line feed"},
      {"1\n3,x\n", {3, 0, 1, 0}, "line 1 has 1 cell, not 2"},
      {"1,2,9\n3,4\n", {3, 4, 1, 2}, "line 1 has 3 cells, not 2"},
      {"1,2\n3,4\n9,9\n", {3, 4, 1, 2}, "the file has 3 lines, not 2"},
      {"", {0, 0, 0, 0}, "the file has 0 lines, not 2"},
  };
  for (const auto& each : cases) {
    const LevelText level = LevelText::Read(each.text, 2, 2);
    EXPECT_EQ(level.cells, each.bottomUp) << each.text;
    EXPECT_EQ(level.fault, each.fault) << each.text;
  }
}

TEST(LevelGrid, OutsideIsEmptyToReadButBlockedToEnter) {
  LevelGrid grid;
  grid.cells = ParseCells("5,6,-1,0\n");
  EXPECT_EQ(grid.GetCell(-1, 0) + grid.GetCell(4, 0) + grid.GetCell(0, 1), 0);
  // Card 5 may enter its own cell at 0 and the free one at 3. The cell of card 6, the -1 and the
  // outside block it.
  for (const auto& [x, blocked] :
       {std::pair{-1, true}, {0, false}, {1, true}, {2, true}, {3, false}}) {
    EXPECT_EQ(grid.IsBlockedFor(x, 0, 5), blocked) << x;
  }
}

TEST_F(LevelFiles, APictureWithABadOrRepeatedIdIsLeftOut) {
  WriteResource("levels/tiny.txt", LevelOf({"0,1,1", "1,1,-2"}));
  WriteResource("cards/tiny.yaml", R"(
base: cards/card
variants:
  - components: {CardVisual: {cardId: 1, name: first}}
  - components: {CardVisual: {cardId: 1, name: second}}
  - components: {CardVisual: {cardId: one}})");
  const LevelGrid grid = LevelFileLoader::Parse("levels/tiny");
  EXPECT_EQ(grid.LevelName(), "tiny");
  // The count is 2 although one picture is kept, so it does not come from the pictures.
  EXPECT_EQ(grid.CardCount(), 2);
  ASSERT_EQ(grid.CardVisuals().size(), 1u);
  EXPECT_EQ(grid.FindVisual(1)->name, "first");
  // Card 1 covers x = 0 and 1 in the bottom row and x = 1 and 2 in the row above, so it is 3 wide
  // over both rows, though no row holds more than two of its cells.
  EXPECT_EQ(grid.FindVisual(1)->width, 3);
  EXPECT_THROW(LevelFileLoader::Parse("levels/none"), DataError);
}

TEST_F(LevelFiles, ALevelIsRefusedWholeForACardWithoutAPictureOrTheWrongSize) {
  // LevelOf fills each board to 16 by 9, so "second" and "bare" fail only for their pictures. The
  // line added to "tall" makes ten, and "narrow" skips LevelOf to stay at 3 cells.
  const struct {
    const char* name;
    std::string text;
    bool hasPictures;  // of card 1
    const char* fault;
  } cases[] = {
      {"second", LevelOf({"1,0,2"}), true, "card 2 has no picture in cards/second"},
      {"bare", LevelOf({"1"}), false, "card 1 has no picture in cards/bare"},
      {"narrow", "1,0,0\n", true, "line 1 has 3 cells, not 16"},
      {"tall", LevelOf({"1", "1"}) + "0\n", true, "the file has 10 lines, not 9"},
  };
  for (const auto& [name, text, hasPictures, fault] : cases) {
    WriteResource(fmt::format("levels/{}.txt", name), text);
    if (hasPictures) {
      WriteResource(fmt::format("cards/{}.yaml", name),
                    "{base: cards/card, components: {CardVisual: {cardId: 1}}}");
    }
    EXPECT_THAT([&name = name] { LevelFileLoader::Parse(fmt::format("levels/{}", name)); },
                ThrowsMessage<DataError>(fault));
  }
}

TEST_F(LevelFiles, TheBuilderMakesACardForEachIdAndSlidesItInFromTheSide) {
  Spawn("components: {LevelFlowManager: {curves: {prefab: board/curves}}}");
  WriteResource("levels/tiny.txt",
                LevelOf({"0,0,0,0,4,0", "0,0,0,0,4,4", "1,0,3,0,0,0", "-1,2,2,0,0,0"}));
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
  // Cards come in the order in which their ids first appear, from the bottom row up and left to
  // right: 2 in row 0, then 1 and 3 in row 1, then 4. The -1 makes no card.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
  EXPECT_FALSE(builder->FindCard(5));
  // The picture of the L is centred on the square that holds it.
  EXPECT_EQ(builder->FindCard(4)->visual->transform->LocalPosition(), Vector3(5, 3, 0));

  const Ref<Transform> two = builder->FindCard(2)->transform;
  Step();
  // The tolerance allows for what the card has moved in the first step; once the slide is over, it
  // must rest at exactly zero.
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
    // Starts with a path that no search on these boards can give, so a Search that added to the
    // list or left it alone would fail, even where nothing is expected.
    std::vector<CellPath> out = {{{9, 9}}};
    EXPECT_EQ(PathFinder(cells).Search(0, 1, 2, 1, out).has_value(), each.found) << each.board;
    EXPECT_EQ(out, each.out) << each.board;
  }
}

}  // namespace
}  // namespace tl
