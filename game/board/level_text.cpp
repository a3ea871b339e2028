#include "game/board/level_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/counted.h"
#include "engine/core/whole_number.h"

namespace tl {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The fields between the commas of a line. A comma after the last one starts no field.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (auto comma = line.find(','); comma != line.npos; comma = line.find(',', start)) {
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  const std::string_view last = line.substr(start);
  if (fields.empty() || !WithoutBlanks(last).empty()) fields.push_back(last);
  return fields;
}

/// Why no board of this size is read; empty when it can be.
std::string SizeFault(std::int64_t columns, std::int64_t rows) {
  constexpr std::int64_t kMost = LevelText::kMostCells;
  if (columns < 0 || rows < 0) return fmt::format("no board is {} by {} cells", columns, rows);
  if (columns <= kMost && rows <= kMost && columns * rows <= kMost) return {};
  return fmt::format("a board of {} by {} cells is more than the {} that a level may have", columns,
                     rows, kMost);
}

class Reader {
 public:
  explicit Reader(LevelText& level) : level_(level) {}

  void Note(std::string fault) {
    if (level_.fault.empty()) level_.fault = std::move(fault);
  }

  /// Line `line`, counted from 0, is the row `rows - 1 - line`.
  void ReadRow(std::string_view text, int line) {
    const auto fields = FieldsOf(text);
    const int number = line + 1;
    if (WithoutBlanks(text).empty()) {
      Note(fmt::format("line {} is empty", number));
    } else if (std::ssize(fields) != level_.columns) {
      Note(fmt::format("line {} has {}, not {}", number, Counted(fields.size(), "cell"),
                       level_.columns));
    }
    const int row = level_.rows - 1 - line;
    for (int x = 0; x < std::min<int>(std::ssize(fields), level_.columns); ++x) {
      const std::string_view field = WithoutBlanks(fields[x]);
      const std::optional<int> value = WholeNumber(field);
      const std::string place = fmt::format("line {}, cell {}", number, x + 1);
      if (field.empty()) {
        Note(place + " is empty");
      } else if (!value) {
        Note(fmt::format("{}: '{}' is no number", place, field));
      } else if (*value > LevelText::kMostCards) {
        Note(fmt::format("{}: {} is no card; cards run from 1 to {}", place, *value,
                         LevelText::kMostCards));
      } else {
        level_.cells[static_cast<std::size_t>(row * level_.columns + x)] = *value;
      }
    }
  }

 private:
  LevelText& level_;
};

}  // namespace

LevelText LevelText::Read(std::string_view text, int columns, int rows) {
  if (std::string fault = SizeFault(columns, rows); !fault.empty()) return {0, 0, {}, fault};
  LevelText level{columns, rows, std::vector<int>(static_cast<std::size_t>(columns * rows)), {}};
  Reader reader(level);
  int lines = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    if (end == text.npos) {
      if (WithoutBlanks(line).empty()) break;
      reader.Note(fmt::format("line {} does not end in a line feed", lines + 1));
    }
    if (lines < rows) reader.ReadRow(line, lines);
    ++lines;
  }
  if (lines != rows) {
    reader.Note(fmt::format("the file has {}, not {}", Counted(lines, "line"), rows));
  }
  return level;
}

LevelText LevelText::ReadAnySize(std::string_view text) {
  const auto rows = std::ranges::count(text, '\n');
  const auto columns = std::ssize(FieldsOf(text.substr(0, text.find('\n'))));
  if (std::string fault = SizeFault(columns, rows); !fault.empty()) return {0, 0, {}, fault};
  LevelText level = Read(text, static_cast<int>(columns), static_cast<int>(rows));
  if (level.fault.empty() && rows == 0) level.fault = "the file is empty";
  return level;
}

}  // namespace tl
