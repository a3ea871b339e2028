/*
 * Shifts the cards' cells together and prints the grid as text, with row 0 as the bottom row.
 */
#include "game/editor/editor_grid.h"

namespace tl {

void EditorGrid::Shift(int dx, int dy) {
  // A fresh array keeps moved cells from being read again: 5, 5, 0 shifted right by 1 gives 0, 5,
  // 5.
  CellArray shifted(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (Get(x, y) > 0 && cells.Contains(x + dx, y)) shifted.Set(x + dx, y + dy, Get(x, y));
    }
  }
  cells = std::move(shifted);
}

std::string EditorGrid::ToString(RowOrder order) const {
  std::string text;
  for (int line = 0; line < Height(); ++line) {
    const int y = order == RowOrder::BottomUp ? line : Height() - 1 - line;
    for (int x = 0; x < Width(); ++x) text += std::to_string(Get(x, y)) + ',';
    text += '\n';
  }
  return text;
}

}  // namespace tl
