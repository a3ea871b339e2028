#pragma once

#include <array>
#include <optional>

#include "engine/core/listener.h"
#include "game/board/cell_array.h"

namespace tl {

class LevelGrid;

/// One breadth-first search through the empty cells of a board.
class PathFinder {
 public:
  /// A visited cell is marked with the side that it was reached from.
  enum Mark { kUnvisited = 0, kFromAbove = 1, kFromBelow = 2, kFromLeft = 3, kFromRight = 4 };

  /// The order in which a cell's neighbours are tried, as the marks that they would get. It decides
  /// between paths of equal length.
  using Order = std::array<Mark, 4>;
  static constexpr Order kLeftDownUpRight = {kFromRight, kFromAbove, kFromBelow, kFromLeft};

  /// Told of every cell tried: x, y and the mark.
  Listener<int, int, int> onVisit;

  /// `grid` must outlive the finder.
  explicit PathFinder(const CellArray& grid, Order order = kLeftDownUpRight);

  static std::optional<CellPath> FindPath(const LevelGrid& grid, int startX, int startY, int goalX,
                                          int goalY, std::vector<CellPath>& out);

  /// The path to the goal, if there is one. `out` is emptied and, unless the start is blocked, gets
  /// one path: that one, or else the way to a reached cell near the goal.
  std::optional<CellPath> Search(int startX, int startY, int goalX, int goalY,
                                 std::vector<CellPath>& out);

  /// Marks the cell if it is on the board, empty and not yet marked.
  bool TryVisit(int x, int y, Mark mark);

  /// The next frontier; none as soon as the goal is visited.
  std::optional<CellPath> Expand(const CellPath& frontier, int goalX, int goalY);

  /// Walks the marks back from the end. It stops early at a cell that was never visited.
  static CellPath BuildPath(const CellArray& marks, int startX, int startY, int endX, int endY);
  CellPath GetPath(int startX, int startY, int endX, int endY) const;

 private:
  const CellArray& grid;
  CellArray marks;
  Order order_;
};

}  // namespace tl
