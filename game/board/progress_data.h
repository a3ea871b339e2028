#pragma once

#include <optional>
#include <set>
#include <string>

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
/// So progress is never written over, but joined with what the store holds at the moment of the
/// write, as one step with it: a level won by any copy stays won, the furthest unlocked level stays
/// unlocked, and a level's board and flips are those of the copy that played it last. Only a new
/// game starts afresh, and it counts in the store, so that the other copies start afresh too once
/// they take it in. The count, the unlocked level and the records are one stored value, so that no
/// copy ever sees a part of one save with a part of another.
class ProgressData {
 public:
  static constexpr int levelCount = 31;
  static constexpr int extraRecords = 1;
  static constexpr int recordCount = levelCount + extraRecords;

  /// A JSON object: "game", how many new games were begun; "unlocked"; and "records".
  static constexpr const char* kProgressKey = "Progress";
  /// What older saves keep apart, read where there is no progress of the new kind.
  static constexpr const char* kUnlockedKey = "Unlocked";
  static constexpr const char* kRecordsKey = "Records";
  static constexpr const char* kGameKey = "Game";

  /// Progress saved elsewhere was taken in, and changed what this copy holds.
  static inline Static<Event<>> Changed;

  /// Loaded on first use. From then on it takes in what other copies save, as the store hears of
  /// it.
  static ProgressData& Instance();

  void Reset();
  void Load();
  /// Joins what this copy has played with what the store holds at the moment of the write, and
  /// writes that. Should the write fail, the next save of the store, whoever makes it, tries again.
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
  /// `record` with the board and the flips of `grid`, solved, as a win keeps it.
  static LevelRecord RecordOf(const LevelGrid& grid, LevelRecord record);

  static std::vector<int> Flatten(const CellArray& cells) { return cells.Values(); }
  static CellArray Unflatten(std::vector<int> values);

 private:
  /// The progress of one copy, or of the store.
  struct State {
    int game = 0;      // the new game that it belongs to
    int unlocked = 0;  // the highest index that may be played; the level count once all are solved
    std::vector<LevelRecord> records;
    bool operator==(const State&) const = default;
  };
  /// What the store holds, read as soundly as it can be; from `text`, the stored value, where
  /// given. The unlocked level is what the records prove where that is more.
  State ReadStored() const;
  State ReadStored(const std::optional<std::string>& text) const;
  State ReadOlderSave() const;
  static void ReadRecords(const Node& list, std::vector<LevelRecord>& into);
  static std::string Text(const State& state);
  /// This copy's progress laid over `stored`.
  State Joined(State stored) const;
  void Adopt(State state);
  std::string JoinForWrite(const std::optional<std::string>& stored);
  void Kept();

  State Current() const { return {game_, unlocked, records}; }

  int unlocked = 0;  // the highest index that may be played; the level count once all are solved
  std::vector<LevelRecord> records;
  int game_ = 0;
  std::set<int> playedHere_;  // levels whose records this copy changed and no write has kept
  bool newGameHere_ = false;  // begun here, and no write has kept it yet
  bool olderSave_ = false;    // what the store holds is kept in the older way
};

}  // namespace tl
