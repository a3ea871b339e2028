/*
 * Tests the level tools on small drawn boards, and then the shipped levels themselves. Sketch
 * turns a drawing into a Board, while Level and StoredSolution load a level and its drags by
 * number. The solver serves both as a subject and as a measure: the designer's result and the
 * stored solutions are held against its shortest answer.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/program_run.h"
#include "tools/levels/designer.h"
#include "tools/levels/formats.h"
#include "tools/levels/shape.h"
#include "tools/levels/solver.h"

namespace tl::levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The shipped-level tests run from 1 to this number, so a level added past it goes unchecked until
// this is raised, and each one needs a stored solution.
constexpr int kLevelCount = 31;

/// A board whose middle rows are drawn, with '#' for an obstacle and a digit for a card. Row 4 is
/// free to the right of the drawing, and all else is obstacle.
Board Sketch(const std::vector<std::string>& rows) {
  Board board{CellSet::All() - CellsOf({0, kRows / 2, kColumns, 1}), {}};
  // Centres the drawing among the nine rows: three lines start at row 3 and seven at row 1, so the
  // middle line falls on row 4.
  for (int row = (kRows - static_cast<int>(rows.size())) / 2; const std::string& line : rows) {
    for (int column = 0; const char mark : line) {
      const CellSet cell = CellSet::Of(CellAt(column++, row));
      // Any mark but '#' frees its cell, so a card lies on free ground.
      board.obstacles = mark == '#' ? board.obstacles | cell : board.obstacles - cell;
      if (!std::isdigit(mark)) continue;
      // Digits run from 1, as `mark - '1'` is the index. The list only grows, so a lone '2' leaves
      // card 1 there but empty.
      board.cards.resize(std::max<std::size_t>(board.cards.size(), mark - '0'));
      board.cards[mark - '1'] |= cell;
    }
    ++row;
  }
  return board;
}

std::string FileOf(const char* folder, int level) {
  // The number is padded to two digits: level 7 is lvl07.txt.
  return fmt::format("{}/{}/lvl{:02}.txt", PROJECT_ROOT, folder, level);
}
Board Level(int level) { return LoadBoard(FileOf("resources/levels", level)); }
std::vector<Drag> StoredSolution(int level) {
  return LoadDrags(FileOf("tests/data/solutions", level));
}

TEST(LevelSolver, FindsTheFewestDrags) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"#1#", "...", "###"}, ""},
      {{"###.", ".1..", "####"}, "1 RRU\n"},  // round a corner in one drag
      {{"#..##", "#22..", "#11##", ".11..", "#####", "#####", "#####"}, "2 U\n1 U\n"},
      {{"#.#.", ".1#.", "#..."}, "1 U\n"},  // the path may wind
  };
  for (const auto& [rows, drags] : cases) {
    const Solution solution = Solve(Sketch(rows));
    EXPECT_EQ(solution.verdict, Verdict::Solved) << drags;
    EXPECT_EQ(FormatDrags(solution.drags), drags);
  }
}

TEST(LevelSolver, TellsNoWinFromGivingUp) {
  const Board corridor = Sketch({".11."});  // the card can neither leave the board nor wrap round
  const Solution solution = Solve(corridor);
  EXPECT_EQ(solution.verdict, Verdict::Unsolvable);
  // A card two cells wide has 15 places in a free row of 16.
  EXPECT_EQ(solution.states, 15);
  // A limit of 10 stops the search before it has seen all 15 states, so it cannot claim that there
  // is no win.
  EXPECT_EQ(Solve(corridor, 10).verdict, Verdict::TooManyStates);
}

TEST(LevelBoard, RefusesAnIllegalDragWhole) {
  const Board start = Sketch({".1.2."});
  // The first three begin with a legal step and then run off the board, into card 2 and into an
  // obstacle, so a drag carried out step by step would leave the board changed. The last names a
  // card that is not there.
  for (const char* drag : {"1 LL", "1 RRR", "1 RU", "3 L"}) {
    Board board = start;
    EXPECT_THROW(board.Play(ParseDrags(drag).front()), std::runtime_error) << drag;
    EXPECT_EQ(board, start) << drag;
  }
}

TEST(LevelBoard, NamesItsFaults) {
  // Card 1 is a ring around one free cell, card 2 is two cells with a gap between them, and the
  // '#' in the middle line blocks the path's left end.
  const auto faults = Sketch({"#111#2", "#1.1..", "#111#2"}).Faults();
  EXPECT_THAT(faults, Contains("an obstacle covers an end of the path"));
  EXPECT_THAT(faults, Contains("card 1 encloses a hole"));
  EXPECT_THAT(faults, Contains("card 1 has no room for its caption"));
  EXPECT_THAT(faults, Contains("card 2 is not one piece"));
  // With nothing drawn, the path is free from the start.
  EXPECT_THAT(Sketch({}).Faults(), Contains("the board is solved already"));
}

TEST(LevelFormats, ReadALevelAsTheGameAndTheEditorDo) {
  const std::string text = FormatBoard(Sketch({".1."}));
  const auto everyLineEnd = [&](const std::string& ending) {
    std::string changed;
    for (const char c : text) changed += c == '\n' ? ending : std::string(1, c);
    return changed;
  };
  // As the editor prints a board, and as some editors save a file.
  EXPECT_EQ(ParseBoard(everyLineEnd(",\n")), ParseBoard(text));
  EXPECT_EQ(ParseBoard(everyLineEnd(" \r\n")), ParseBoard(text));
  // The text opens with the obstacle \"-1\", whose two characters are replaced here.
  EXPECT_EQ(ParseBoard("-7" + text.substr(2)), ParseBoard(text));  // any negative number is fixed
  std::string signedCard = text;
  // Obstacles are written as -1, so the first \",1,\" is the card's own cell.
  signedCard.replace(signedCard.find(",1,"), 3, ",+1,");  // as the game has always read it
  EXPECT_EQ(ParseBoard(signedCard), ParseBoard(text));
  EXPECT_THAT(ParseBoard(FormatBoard(Sketch({".2."}))).Faults(), Contains("card 1 is missing"));
}

TEST(LevelFormats, SayWhatIsWrongWithAFile) {
  const std::string text = FormatBoard(Sketch({".1."}));
  const std::pair<std::string, const char*> cases[] = {
      {text.substr(0, text.size() - 1), "line 9 does not end in a line feed"},
      {text.substr(3), "line 1 has 15 cells, not 16"},
      {"x" + text, "line 1, cell 1: 'x-1' is no number"},
      {"21" + text.substr(2), "line 1, cell 1: 21 is no card; cards run from 1 to 20"},
      {text + "0\n", "the file has 10 lines, not 9"},
  };
  for (const auto& [flawed, fault] : cases) {
    EXPECT_THAT([&flawed = flawed] { ParseBoard(flawed); },
                ThrowsMessage<std::runtime_error>(fault))
        << fault;
  }
  EXPECT_THROW(ParseDrags("1 LX\n"), std::runtime_error);
  EXPECT_THAT([] { Level(0); }, ThrowsMessage<std::runtime_error>(HasSubstr("lvl00.txt")));
}

TEST(LevelTool, GivesItsFiguresInWordsThatAgreeWithThem) {
  // The process id keeps test runs that share the temporary folder off each other's file.
  const std::string file = fmt::format("{}one_drag_{}.txt", testing::TempDir(), getpid());
  // Card 1 leaves the path by going up two cells beside card 2, in a single drag.
  std::ofstream(file) << FormatBoard(Sketch({"222...", "222...", "...111", "...111", "######"}));
  const ProgramRun run = RunProgram({LEVEL_TOOL, "solve", file});
  std::filesystem::remove(file);
  EXPECT_EQ(run.exitCode, 0);
  // The comma after the word matters: \"1 drags, \" would not match.
  EXPECT_THAT(run.output, HasSubstr(file + ": 1 drag, "));
}

TEST(LevelDesigner, MakesASketchAsHardAsAsked) {
  const Board sketch = Level(1);
  const Board level = Design(sketch, {.drags = 3, .rounds = 1500});
  // The designer may arrange the cards but must leave the obstacles as they were.
  EXPECT_EQ(level.obstacles, sketch.obstacles);
  EXPECT_THAT(level.Faults(), IsEmpty());
  EXPECT_EQ(Solve(level).drags.size(), 3u);
}

TEST(ShippedLevels, AreWellFormedAndDistinct) {
  std::set<std::string> seen;
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_THAT(Level(level).Faults(), IsEmpty()) << "level " << level;
    // Levels are compared by their formatted text, and insert reports false for one already seen.
    EXPECT_TRUE(seen.insert(FormatBoard(Level(level))).second) << "level " << level;
  }
}

TEST(ShippedLevels, StoredSolutionsWinAtTheLastDragAndNoneIsShorter) {
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Board board = Level(level);
    const auto drags = StoredSolution(level);
    // Solved before the loop, because Play changes the board.
    EXPECT_EQ(Solve(board).drags.size(), drags.size());
    for (const Drag& drag : drags) {
      // Asked before every drag, so a solution that wins early fails even if its last drag also
      // ends on a solved board.
      EXPECT_FALSE(board.IsSolved());
      board.Play(drag);
    }
    EXPECT_TRUE(board.IsSolved());
  }
}

TEST(ShippedLevels, DifficultyClimbsThroughItsBands) {
  struct Band {
    int last_level;
    std::size_t fewest;
    std::size_t most;
  };
  // Each band starts where the one before it stopped: levels 4 to 10 take 4 to 8 drags, and the
  // last level takes 30 or more.
  constexpr Band kBands[] = {{1, 1, 2},   {3, 2, 4},    {10, 4, 8},
                             {20, 8, 15}, {30, 15, 25}, {kLevelCount, 30, SIZE_MAX}};
  int level = 1;
  std::size_t before = 0;
  for (const Band& band : kBands) {
    for (; level <= band.last_level; ++level) {
      const std::size_t drags = StoredSolution(level).size();
      // The floor also rises with the levels: if level 5 takes 6 drags, level 6 must take from 6
      // to 8.
      EXPECT_GE(drags, std::max(band.fewest, before)) << "level " << level;
      EXPECT_LE(drags, band.most) << "level " << level;
      before = drags;
    }
  }
}

}  // namespace
}  // namespace tl::levels
