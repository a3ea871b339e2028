/*
 * Turns level text into cells and reads on past its faults, of which it keeps the first.
 */
#include "game/editor/level_draft.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/counted.h"
#include "engine/core/strings.h"

namespace tl {

LevelDraft LevelDraft::Read(std::string_view text, int width, int height) {
  LevelDraft draft{CellArray(width, height), {}};
  const auto note = [&draft](std::string fault) {
    if (draft.fault.empty()) draft.fault = std::move(fault);
  };

  const auto lines = Split(text, '\n');
  const int lineCount = static_cast<int>(lines.size());
  // Every line of a finished file ends in a line feed, so 9 rows split into 10 parts, the last one
  // empty.
  if (lineCount - 1 != height) {
    note(fmt::format("{} in a line feed, not {}", Counted(lineCount - 1, "line ends", "lines end"),
                     height));
  }
  for (int line = 0; line < std::min(lineCount, height); ++line) {
    const auto fields = Split(lines[line], ',');
    const int fieldCount = static_cast<int>(fields.size());
    if (fieldCount != width)
      note(fmt::format("line {} has {}, not {}", line + 1, Counted(fieldCount, "cell"), width));
    for (int x = 0; x < std::min(fieldCount, width); ++x) {
      const std::optional<int> value = TryParseInt(fields[x]);
      // A blank cell becomes 0 without a note, and a word becomes 0 with one.
      if (!value && !Trim(fields[x]).empty())
        note(fmt::format("cell {} of line {} is no number", x + 1, line + 1));
      // The text starts with the top row: at height 9 its first line goes to row 8.
      draft.cells.Set(x, height - 1 - line, value.value_or(0));
    }
  }
  return draft;
}

}  // namespace tl
