#include "framework/storage/save_store.h"
#include "game/board/progress_data.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {
namespace {

bool SameRecords(const ProgressData& a, const ProgressData& b) {
  for (int index = 0; index < ProgressData::recordCount; ++index) {
    const LevelRecord &x = a.GetRecord(index), &y = b.GetRecord(index);
    if (x.grid != y.grid || x.solved != y.solved || x.cardIds != y.cardIds ||
        x.cardStates != y.cardStates) {
      return false;
    }
  }
  return true;
}

}  // namespace

/// The stored progress, as it loads at launch: an object is the progress whole, and anything else
/// the records of an older save. Every record it keeps is sound, and saving and loading again
/// changes nothing.
void ReadProgressRecords(std::string_view input) {
  FuzzRun run;
  const bool whole = input.starts_with('{');
  SaveStore::SetString(whole ? ProgressData::kProgressKey : ProgressData::kRecordsKey, input);
  ProgressData loaded = ProgressData::Instance();
  for (int index = 0; index < ProgressData::recordCount; ++index) {
    const LevelRecord& record = loaded.GetRecord(index);
    Require(record.IsSound(), "every record that is kept is sound");
    if (index < ProgressData::levelCount) loaded.SavedGrid(index);
  }
  Require(loaded.IsUnlocked(0), "the first level is always open");

  loaded.Save();
  run.Relaunch();
  const ProgressData& again = ProgressData::Instance();
  Require(SameRecords(loaded, again), "the records read back as they were saved");
  for (int index = 0; index <= ProgressData::levelCount; ++index) {
    Require(loaded.IsUnlocked(index) == again.IsUnlocked(index), "the same levels are open");
  }
}

}  // namespace tl::fuzz
