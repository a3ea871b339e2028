#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tl::levels {

inline constexpr int kColumns = 16;
inline constexpr int kRows = 9;
inline constexpr int kCells = kColumns * kRows;

/// Cells are numbered in reading order, so row 0 is the top of the screen and of the file.
constexpr int CellAt(int column, int row) { return row * kColumns + column; }

/// One cell's move. The values are the letters that solution files use.
enum class Step : char { Left = 'L', Right = 'R', Up = 'U', Down = 'D' };
inline constexpr std::array kSteps{Step::Left, Step::Right, Step::Up, Step::Down};

/// A set of board cells, one bit each, four rows to a word.
class CellSet {
 public:
  static constexpr CellSet Of(int cell) {
    CellSet set;
    set.words_[cell / 64] = std::uint64_t{1} << (cell % 64);
    return set;
  }
  static constexpr CellSet All() { return {~0ULL, ~0ULL, kRowBits}; }

  constexpr CellSet() = default;
  constexpr bool operator==(const CellSet&) const = default;

  constexpr CellSet operator|(const CellSet& other) const {
    return {words_[0] | other.words_[0], words_[1] | other.words_[1], words_[2] | other.words_[2]};
  }
  constexpr CellSet operator&(const CellSet& other) const {
    return {words_[0] & other.words_[0], words_[1] & other.words_[1], words_[2] & other.words_[2]};
  }
  constexpr CellSet operator-(const CellSet& other) const {
    return {words_[0] & ~other.words_[0], words_[1] & ~other.words_[1],
            words_[2] & ~other.words_[2]};
  }
  constexpr CellSet& operator|=(const CellSet& other) { return *this = *this | other; }

  constexpr bool Empty() const { return (words_[0] | words_[1] | words_[2]) == 0; }
  constexpr bool Meets(const CellSet& other) const { return !(*this & other).Empty(); }
  constexpr bool Has(int cell) const { return (words_[cell / 64] >> (cell % 64)) & 1; }
  constexpr int Count() const {
    return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]);
  }

  /// The first cell in reading order. The set must not be empty.
  constexpr int First() const {
    const int word = words_[0] ? 0 : words_[1] ? 1 : 2;
    return word * 64 + std::countr_zero(words_[word]);
  }

  /// Every cell moved one step; those that leave the board are lost.
  constexpr CellSet Moved(Step step) const {
    const auto [top, middle, bottom] = words_;
    switch (step) {
      case Step::Left:
        return {(top & ~kLeftBits) >> 1, (middle & ~kLeftBits) >> 1, (bottom & ~kLeftBits) >> 1};
      case Step::Right:
        return {(top << 1) & ~kLeftBits, (middle << 1) & ~kLeftBits, (bottom << 1) & ~kLeftBits};
      case Step::Up:
        return {top >> 16 | middle << 48, middle >> 16 | bottom << 48, 0};
      case Step::Down:
        return {top << 16, middle << 16 | top >> 48, middle >> 48};
    }
    return {};
  }

  /// Whether one step keeps every cell on the board and clear of `blocked`.
  constexpr bool CanMove(Step step, const CellSet& blocked) const {
    const CellSet edge = All() - All().Moved(Opposite(step));
    return !Meets(edge) && !Moved(step).Meets(blocked);
  }

  /// The cells that share a side with a cell of the set.
  constexpr CellSet Neighbours() const {
    return Moved(Step::Left) | Moved(Step::Right) | Moved(Step::Up) | Moved(Step::Down);
  }

  /// The part of the set that is joined, side to side, to the cells of `seed` within it.
  constexpr CellSet JoinedTo(const CellSet& seed) const {
    for (CellSet reached = seed & *this;;) {
      const CellSet grown = (reached | reached.Neighbours()) & *this;
      if (grown == reached) return reached;
      reached = grown;
    }
  }

 private:
  static constexpr std::uint64_t kRowBits = 0xFFFF;
  static constexpr std::uint64_t kLeftBits = 0x0001'0001'0001'0001;

  static constexpr Step Opposite(Step step) {
    if (step == Step::Left) return Step::Right;
    if (step == Step::Right) return Step::Left;
    return step == Step::Up ? Step::Down : Step::Up;
  }

  constexpr CellSet(std::uint64_t top, std::uint64_t middle, std::uint64_t bottom)
      : words_{top, middle, bottom} {}

  std::array<std::uint64_t, 3> words_{};
};

}  // namespace tl::levels
