#pragma once

#include <optional>

#include "game/board/cell_array.h"
#include "game/board/level_record.h"

namespace tl {

class LevelGrid;

/// The player's progress: how far the levels are unlocked, and a record of each. Whatever is
/// stored, loading keeps every part that is sound, logs the rest, and never throws.
class ProgressData {
 public:
  static constexpr int levelCount = 31;
  static constexpr int extraRecords = 1;
  static constexpr int recordCount = levelCount + extraRecords;

  static constexpr const char* kUnlockedKey = "Unlocked";
  static constexpr const char* kRecordsKey = "Records";

  /// Loaded on first use.
  static ProgressData& Instance();

  void Reset();
  void Load();
  void Save() const;
  void LoadAgain() { Load(); }
  void SaveAgain() const { Save(); }
  void ResetAndSave();

  /// Levels are counted from 0.
  bool IsUnlocked(int index) const { return unlocked >= index; }
  /// Reaches the store with the next save.
  void Unlock(int index);
  int ReloadUnlocked();

  const LevelRecord& GetRecord(int index) const;
  bool IsSolved(int index) const { return GetRecord(index).solved; }
  /// None unless the level was solved.
  std::optional<CellArray> SavedGrid(int index) const;
  /// Keeps the board and its flips, and saves. Nothing when `value` is 0.
  void SaveLevelResult(int index, const LevelGrid& grid, int value);

  static std::vector<int> Flatten(const CellArray& cells) { return cells.Values(); }
  static CellArray Unflatten(std::vector<int> values);

 private:
  void LoadRecords();

  int unlocked = 0;  // the highest index that may be played; the level count once all are solved
  std::vector<LevelRecord> records;
};

}  // namespace tl
