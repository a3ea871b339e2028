#pragma once

#include <string>
#include <string_view>

#include "game/board/cell_array.h"

namespace tl {

/// A level file that may be only half written, read as far as it makes sense.
struct LevelDraft {
  CellArray cells;
  /// The first thing that keeps the text from being a finished level; empty when there is none.
  std::string fault;

  /// What is missing or no number is an empty cell, and what lies beyond the size is ignored.
  static LevelDraft Read(std::string_view text, int width, int height);
};

}  // namespace tl
