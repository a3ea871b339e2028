#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/board.h"

// Boards and solutions as text. A level is read by the game's own rule, `LevelText`; reading throws
// at the first flaw.
namespace tl::levels {

/// A level file: nine lines of sixteen numbers; 0 is free, a negative number an obstacle, and 1 to
/// 20 are cards. A missing card is no flaw of the file, but one of the board's `Faults`.
Board ParseBoard(const std::string& text);
Board LoadBoard(const std::filesystem::path& file);
std::string FormatBoard(const Board& board);

/// A solution file: one drag a line, as in "7 LLU".
std::vector<Drag> ParseDrags(const std::string& text);
std::vector<Drag> LoadDrags(const std::filesystem::path& file);
std::string FormatDrags(const std::vector<Drag>& drags);

/// The board in aligned columns, for a terminal.
std::string DrawBoard(const Board& board);

}  // namespace tl::levels
