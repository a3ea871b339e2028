/*
 * Parses the input as a level and, if it is accepted, compares it with the same text under CR LF
 * line ends, counts the cells of its cards and looks for a path along the board from the middle of
 * the left edge. A refusal by DataError is a normal outcome and ends the run quietly. The count
 * and the search both work on the one grid that parsing filled.
 */
#include <cmath>

#include "engine/core/errors.h"
#include "game/board/level_file_loader.h"
#include "game/board/level_grid.h"
#include "game/board/path_finder.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {
namespace {

// Needs a distance of exactly 1: (2, 1) to (2, 2) passes, while the diagonal to (3, 2) gives 2 and
// a repeated cell gives 0.
bool IsStep(Vector2 from, Vector2 to) {
  return std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1;
}

}  // namespace

/// A level file of any size, read by the rule of every level reader, then searched for the winning
/// path.
void ReadLevelText(std::string_view input) {
  LevelGrid grid;
  try {
    grid.cells = LevelFileLoader::ParseCells(input);
  } catch (const DataError&) {
    return;  // the controller logs it and shows no board
  }
  if (const std::optional<std::string> crLf = WithCrLf(input)) {
    Require(LevelFileLoader::ParseCells(*crLf) == grid.cells,
            "a level reads the same with either line end");
  }
  if (!grid.Cells()) return;
  grid.cardCount = static_cast<int>(grid.cells.DistinctValues().size());

  // If a cell were listed under two ids, the sum could exceed the number of cells.
  std::size_t covered = 0;
  for (const int id : grid.cells.DistinctValues()) covered += grid.cells.CellsOf(id).size();
  Require(covered <= grid.cells.Values().size(), "each cell belongs to one card at most");

  const int middle = grid.Height() / 2;
  std::vector<CellPath> reached;
  const auto path = PathFinder::FindPath(grid, 0, middle, grid.Width() - 1, middle, reached);
  if (!path) return;
  Require(
      !path->empty() && path->front() == Vector2{0, static_cast<float>(middle)} &&
          path->back() == Vector2{static_cast<float>(grid.Width() - 1), static_cast<float>(middle)},
      "the path runs from the left edge to the right one");
  for (std::size_t i = 0; i < path->size(); ++i) {
    const Vector2 cell = (*path)[i];
    Require(grid.GetCell(static_cast<int>(cell.x), static_cast<int>(cell.y)) == 0,
            "the path crosses empty cells only");
    Require(i == 0 || IsStep((*path)[i - 1], cell), "the path moves one cell at a time");
  }
}

}  // namespace tl::fuzz
