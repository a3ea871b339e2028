/*
 * Turns boards and solutions into text and back. Loading reads the whole file, hands the text to a
 * parser and puts the file's name before the message of a runtime error, so the parsers need not
 * know where their text came from. Writing a board and drawing it share one walk over the cells in
 * reading order, and differ in the separator and the spelling of a value.
 */
#include "tools/levels/formats.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/board/level_text.h"

namespace tl::levels {
namespace {

constexpr int kFree = 0;
constexpr int kObstacle = -1;

// ParseBoard indexes the game's cells with this tool's sizes, so the two grids must agree.
static_assert(LevelText::kColumns == kColumns && LevelText::kRows == kRows);
static_assert(LevelText::kMostCards == kMaxCards);

void Require(bool holds, int line_index, std::string_view expected) {
  if (!holds)
    throw std::runtime_error(fmt::format("line {}: expected {}", line_index + 1, expected));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// The whole field must be a number: '7x' stops early, an empty field has no digits and a huge one
// is out of range, and each of these fails the one test below.
int ParseValue(const std::string& field, int lowest, int line_index) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  Require(error == std::errc{} && stop == end && value >= lowest && value <= kMaxCards, line_index,
          fmt::format("a number from {} to {}, not '{}'", lowest, kMaxCards, field));
  return value;
}

int ValueAt(const Board& board, int cell) {
  // Should cards overlap, the lowest id wins, and a card hides an obstacle beneath it.
  for (int index = 0; index < std::ssize(board.cards); ++index) {
    if (board.cards[index].Has(cell)) return index + 1;
  }
  return board.obstacles.Has(cell) ? kObstacle : kFree;
}

std::string Tabulate(const Board& board, char separator, auto spell) {
  std::string text;
  for (int cell = 0; cell < kCells; ++cell) {
    text += spell(ValueAt(board, cell));
    text += (cell + 1) % kColumns == 0 ? '\n' : separator;
  }
  return text;
}

// The function's own try block covers the parser as well as the reading.
auto Load(const std::filesystem::path& file, auto parse) try {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return parse(text.str());
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace

Board ParseBoard(const std::string& text) {
  const LevelText level = LevelText::Read(text, kColumns, kRows);
  if (!level.fault.empty()) throw std::runtime_error(level.fault);
  Board board;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The level's rows run from the bottom up, and the board's from the top down.
      const int value =
          level.cells[static_cast<std::size_t>((kRows - 1 - row) * kColumns + column)];
      if (value == kFree) continue;
      // Ids may turn up in any order: a 5 met first makes five cards, and 1 to 4 stay empty unless
      // their cells follow.
      if (value > std::ssize(board.cards)) board.cards.resize(value);
      CellSet& owner = value < kFree ? board.obstacles : board.cards[value - 1];
      owner |= CellSet::Of(CellAt(column, row));
    }
  }
  return board;
}

Board LoadBoard(const std::filesystem::path& file) { return Load(file, ParseBoard); }

// ParseBoard takes any negative number for an obstacle, so a -3 in a file comes back as -1.
std::string FormatBoard(const Board& board) {
  return Tabulate(board, ',', [](int value) { return std::to_string(value); });
}

std::vector<Drag> ParseDrags(const std::string& text) {
  std::vector<Drag> drags;
  for (int index = 0; const std::string& line : Split(text, '\n')) {
    const auto fields = Split(line, ' ');
    Require(fields.size() == 2 && fields[1].find_first_not_of("LRUD") == std::string::npos, index,
            "a card id and its steps (L, R, U, D)");
    Drag& drag = drags.emplace_back();
    // The count goes up at its last use, so both checks of a line report the same number.
    drag.card_id = ParseValue(fields[0], 1, index++);
    for (const char letter : fields[1]) drag.steps.push_back(Step{letter});
  }
  return drags;
}

std::vector<Drag> LoadDrags(const std::filesystem::path& file) { return Load(file, ParseDrags); }

std::string FormatDrags(const std::vector<Drag>& drags) {
  std::string text;
  for (const Drag& drag : drags) {
    text += fmt::format("{} ", drag.card_id);
    for (const Step step : drag.steps) text += static_cast<char>(step);
    text += '\n';
  }
  return text;
}

// Each cell is two characters wide, so ids of one and two digits line up.
std::string DrawBoard(const Board& board) {
  return Tabulate(board, ' ', [](int value) -> std::string {
    if (value == kObstacle) return "##";
    return value == kFree ? " ." : fmt::format("{:2}", value);
  });
}

}  // namespace tl::levels
