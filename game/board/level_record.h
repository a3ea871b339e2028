#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace tl {

/// What is kept of one level: the board as it was solved, and which cards lay flipped.
struct LevelRecord {
  static constexpr int kColumns = 16, kRows = 9;
  static constexpr std::size_t kCardSlots = 20;
  static constexpr int kEmptySlot = -1;

  std::vector<int> grid;  // row after row from the bottom; empty until a board is saved
  bool solved = false;
  std::vector<int> cardIds = std::vector<int>(kCardSlots);
  std::vector<int> cardStates = std::vector<int>(kCardSlots);

  /// Whether the lists have the lengths that the game relies on, and each flip is front or back.
  bool IsSound() const {
    const auto isFlip = [](int state) { return state == 0 || state == 1; };
    return (grid.empty() || grid.size() == kColumns * kRows) && cardIds.size() == kCardSlots &&
           cardStates.size() == kCardSlots && std::ranges::all_of(cardStates, isFlip);
  }

  static void Describe(Type<LevelRecord>& type);
};

}  // namespace tl
