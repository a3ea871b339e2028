#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tl {

class Node;

/// What is kept of one level: the board as it was solved, and which cards lay flipped.
struct LevelRecord {
  static constexpr int kColumns = 16, kRows = 9;
  static constexpr std::size_t kCardSlots = 20;
  static constexpr int kEmptySlot = -1;

  std::vector<int> grid;  // row after row from the bottom; empty until a board is saved
  bool solved = false;
  std::vector<int> cardIds = std::vector<int>(kCardSlots);
  std::vector<int> cardStates = std::vector<int>(kCardSlots);

  /// No board, not solved, and no card in any slot.
  static LevelRecord Empty() {
    LevelRecord record;
    std::ranges::fill(record.cardIds, kEmptySlot);
    return record;
  }

  bool operator==(const LevelRecord&) const = default;

  /// Empty when the lists have the lengths that the game relies on and each flip is front or
  /// back; otherwise what is wrong.
  std::string Fault() const;
  bool IsSound() const { return Fault().empty(); }

  /// Reads the fields that `node` holds over those of this sound record, one at a time. A field
  /// that cannot be read, or that would not be sound, keeps its value here and is named in a line
  /// of the answer. Throws `DataError` when `node` is not a record at all.
  std::vector<std::string> ReadSoundFields(const Node& node);

  static void Describe(Type<LevelRecord>& type);
};

}  // namespace tl
