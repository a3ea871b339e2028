#include "game/board/progress_data.h"

#include <algorithm>

#include "engine/core/counted.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "framework/storage/json_array_helper.h"
#include "framework/storage/save_store.h"
#include "game/board/level_grid.h"
#include "game/cards/card_visual.h"

namespace tl {
namespace {

Static<std::optional<ProgressData>> instance;

}  // namespace

ProgressData& ProgressData::Instance() {
  if (!*instance) {
    (*instance).emplace().Reset();
    instance->Load();
  }
  return **instance;
}

void ProgressData::Reset() {
  records.assign(recordCount, LevelRecord::Empty());
  unlocked = 0;
}

void ProgressData::Load() {
  LoadRecords();
  // What the records prove stands in, should the stored number be of no use.
  for (int index = 0; index < levelCount; ++index) {
    if (IsSolved(index)) Unlock(index + 1);
  }
  ReloadUnlocked();
}

void ProgressData::Save() const {
  SaveStore::SetInt(kUnlockedKey, unlocked);
  SaveStore::SetString(kRecordsKey, JsonArrayHelper::ToJson(records));
  SaveStore::Save();
}

void ProgressData::ResetAndSave() {
  Reset();
  Save();
}

void ProgressData::Unlock(int index) { unlocked = std::min(std::max(unlocked, index), levelCount); }

int ProgressData::ReloadUnlocked() {
  const std::string text = SaveStore::GetString(kUnlockedKey, std::to_string(unlocked));
  const std::optional<int> stored = TryParseInt(text);
  if (stored && *stored >= 0 && *stored <= levelCount) return unlocked = *stored;
  Debug::LogWarning("the stored '{}' is '{}', which is no level; using {}", kUnlockedKey, text,
                    unlocked);
  return unlocked;
}

const LevelRecord& ProgressData::GetRecord(int index) const {
  return records.at(static_cast<std::size_t>(index));
}

std::optional<CellArray> ProgressData::SavedGrid(int index) const {
  const LevelRecord& record = GetRecord(index);
  if (!record.solved || record.grid.empty()) return std::nullopt;
  return Unflatten(record.grid);
}

void ProgressData::SaveLevelResult(int index, const LevelGrid& grid, int value) {
  if (value == 0) return;
  Debug::Log("saving level {} with the result {}", index, value);

  LevelRecord& record = records.at(static_cast<std::size_t>(index));
  const bool fits = grid.Width() == LevelRecord::kColumns && grid.Height() == LevelRecord::kRows;
  record.grid = fits ? Flatten(grid.cells) : std::vector<int>{};
  record.solved = true;
  // The flips of cards beyond the slots are not kept.
  const std::size_t count = std::min(grid.cardVisuals.size(), LevelRecord::kCardSlots);
  for (std::size_t slot = 0; slot < count; ++slot) {
    record.cardIds[slot] = grid.cardVisuals[slot].id;
    record.cardStates[slot] = grid.cardVisuals[slot].visual->flipState;
  }
  Save();
}

CellArray ProgressData::Unflatten(std::vector<int> values) {
  return CellArray(LevelRecord::kColumns, LevelRecord::kRows, std::move(values));
}

/// Field by field, so that one bad one costs neither the rest of its record nor the other records.
void ProgressData::LoadRecords() try {
  const std::string text = SaveStore::GetString(kRecordsKey, "");
  if (text.empty()) return;
  const Node list = ParseJson(text);
  const std::vector<Node>& stored = list.AsList();
  if (stored.size() != records.size()) {
    Debug::LogWarning("'{}' holds {}, not {}", kRecordsKey, Counted(stored.size(), "record"),
                      recordCount);
  }
  for (std::size_t index = 0; index < std::min(stored.size(), records.size()); ++index) {
    try {
      LevelRecord record = LevelRecord::Empty();
      for (const std::string& fault : record.ReadSoundFields(stored[index])) {
        Debug::LogWarning("'{}', level {}: {}", kRecordsKey, index, fault);
      }
      records[index] = std::move(record);
    } catch (const DataError& error) {
      Debug::LogWarning("record {} of '{}' is left out: {}", index, kRecordsKey, error.what());
    }
  }
} catch (const DataError& error) {
  Debug::LogWarning("the stored '{}' cannot be read: {}", kRecordsKey, error.what());
}

}  // namespace tl
