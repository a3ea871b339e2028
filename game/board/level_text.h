#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The one reading of a level file, which the game, the level editor and the level tool share, so
/// that all three take the same files. Each line is a row of the board, the top row first, and
/// ends in a line feed. A row holds one whole number for each cell, with commas between them: 0 is
/// free, a negative number is fixed, and 1 to 20 are cards. White space around a number is
/// allowed, and so is a comma after the last cell of a row, as the editor prints boards.
///
/// It needs nothing but the standard library, fmt and headers of the engine core, so that the
/// level tool can build it too.
struct LevelText {
  static constexpr int kColumns = 16, kRows = 9;  // the size of every level
  static constexpr int kMostCards = 20;           // the flips that a progress record can keep
  /// Far more than any board has, and few enough to hold in memory: a text that asks for more is
  /// refused before a cell is kept.
  static constexpr int kMostCells = 1 << 20;

  int columns = 0, rows = 0;
  std::vector<int> cells;  // row by row from the bottom one up, each from the left
  /// The first place that breaks the rule, such as "line 3, cell 7: 'x' is no number"; empty
  /// when there is none.
  std::string fault;

  /// Reads as far as it makes sense, at the size given: a cell that is missing or no number is 0,
  /// and what lies beyond the size is left out. Only an empty `fault` makes it a level. A size
  /// below 0 or of more than `kMostCells` is the fault, and no cell is read.
  static LevelText Read(std::string_view text, int columns = kColumns, int rows = kRows);
  /// The same rule at the size of the text: the cells of its first line, and its lines.
  static LevelText ReadAnySize(std::string_view text);
};

}  // namespace tl
