#pragma once

#include <string>
#include <utility>

#include "game/board/cell_array.h"

namespace tl {

/// A board as the editing tools hold it. Cells mean what they mean in a level file.
class EditorGrid {
 public:
  enum class RowOrder { BottomUp, TopDown };

  CellArray cells;

  EditorGrid() = default;
  EditorGrid(int width, int height) : cells(width, height) {}
  explicit EditorGrid(CellArray values) : cells(std::move(values)) {}

  int Width() const { return cells.Width(); }
  int Height() const { return cells.Height(); }

  /// Both throw outside the grid.
  int Get(int x, int y) const { return cells.At(x, y); }
  void Set(int x, int y, int value) { cells.Set(x, y, value); }
  bool IsBlocked(int x, int y) const { return !cells.Contains(x, y) || Get(x, y) != 0; }

  /// Moves the cards' cells and drops all others. A cell that leaves at a side is lost; one that
  /// would leave at the top or the bottom throws, and nothing moves.
  void Shift(int dx, int dy);

  /// A line to a row, with a comma after every cell.
  std::string ToString(RowOrder order) const;
};

}  // namespace tl
