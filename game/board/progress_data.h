#pragma once

#include <optional>
#include <set>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/board/cell_array.h"
#include "game/board/level_record.h"

namespace tl {

class LevelGrid;

/// The player's progress: how far the levels are unlocked, and a record of each. Whatever is
/// stored, loading keeps every part that is sound, logs the rest, and never throws.
///
/// Other copies of the game may share the store, as the player's devices share the cloud store.
/// So progress is never written over, but joined with what the store holds by then: a level won
/// by any copy stays won, the furthest unlocked level stays unlocked, and a level's board and
/// flips are those of the copy that played it last. Only a new game starts afresh, and it counts
/// in the store, so that the other copies start afresh too once they take it in.
class ProgressData {
 public:
  static constexpr int levelCount = 31;
  static constexpr int extraRecords = 1;
  static constexpr int recordCount = levelCount + extraRecords;

  static constexpr const char* kUnlockedKey = "Unlocked";
  static constexpr const char* kRecordsKey = "Records";
  static constexpr const char* kGameKey = "Game";  // how many new games were begun

  /// Progress saved elsewhere was taken in, and changed what this copy holds.
  static inline Static<Event<>> Changed;

  /// Loaded on first use. From then on it takes in what other copies save, as the store hears of
  /// it.
  static ProgressData& Instance();

  void Reset();
  void Load();
  /// Joins what this copy holds with what the store holds by now, and writes that. Records first,
  /// then the unlocked level that they prove, so that a write cut between them loses no win.
  void Save();
  void LoadAgain() { Load(); }
  void SaveAgain() { Save(); }
  /// Begins a new game, and saves it.
  void ResetAndSave();

  /// Levels are counted from 0.
  bool IsUnlocked(int index) const { return unlocked >= index; }
  /// Reaches the store with the next save.
  void Unlock(int index);
  /// Takes in the progress stored by now, and gives the unlocked level.
  int ReloadUnlocked();

  /// Takes in the progress that other copies have stored by now. Raises `Changed` when that
  /// changed anything, and says so.
  bool TakeInStored();

  const LevelRecord& GetRecord(int index) const;
  bool IsSolved(int index) const { return GetRecord(index).solved; }
  /// None unless the level was solved.
  std::optional<CellArray> SavedGrid(int index) const;
  /// Keeps the board and its flips, and saves. Nothing when `value` is 0.
  void SaveLevelResult(int index, const LevelGrid& grid, int value);

  static std::vector<int> Flatten(const CellArray& cells) { return cells.Values(); }
  static CellArray Unflatten(std::vector<int> values);

 private:
  /// What the store holds, read as soundly as it can be.
  struct Stored {
    int game = 0;
    int unlocked = 0;  // the stored number, or what the records prove where that is more
    std::vector<LevelRecord> records;
  };
  Stored ReadStored() const;
  std::optional<int> ReadStoredUnlocked() const;
  void ReadStoredRecords(std::vector<LevelRecord>& into) const;
  bool Join(Stored stored);
  void Write();

  int unlocked = 0;  // the highest index that may be played; the level count once all are solved
  std::vector<LevelRecord> records;
  int game_ = 0;              // the new game that this progress belongs to
  std::set<int> playedHere_;  // levels whose records this copy changed and has not yet saved
};

}  // namespace tl
