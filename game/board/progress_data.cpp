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
    SaveStore::ChangedElsewhere->Add([] { Instance().TakeInStored(); });
  }
  return **instance;
}

void ProgressData::Reset() {
  records.assign(recordCount, LevelRecord::Empty());
  unlocked = 0;
}

void ProgressData::Load() {
  Stored stored = ReadStored();
  game_ = stored.game;
  unlocked = stored.unlocked;
  records = std::move(stored.records);
  playedHere_.clear();
}

void ProgressData::Save() {
  TakeInStored();
  Write();
}

void ProgressData::ResetAndSave() {
  SaveStore::Synchronize();
  const int stored = ReadStored().game;
  Reset();
  game_ = std::max(game_, stored) + 1;
  playedHere_.clear();
  Write();
}

void ProgressData::Unlock(int index) { unlocked = std::min(std::max(unlocked, index), levelCount); }

int ProgressData::ReloadUnlocked() {
  TakeInStored();
  return unlocked;
}

bool ProgressData::TakeInStored() {
  SaveStore::Synchronize();
  if (!Join(ReadStored())) return false;
  Changed->Raise();
  return true;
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
  playedHere_.insert(index);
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

/// Nothing that this copy has played since it last saved is lost. Within one game, the store adds
/// the levels won elsewhere, with their boards, and the furthest unlocked level. A new game begun
/// elsewhere replaces the rest of this one.
bool ProgressData::Join(Stored stored) {
  if (stored.game < game_) return false;  // the store has yet to take this copy's new game
  const bool newGame = stored.game > game_;
  bool changed = false;
  for (std::size_t index = 0; index < records.size(); ++index) {
    LevelRecord& theirs = stored.records[index];
    const bool mine = playedHere_.contains(static_cast<int>(index));
    if (mine || theirs == records[index] || (!newGame && !theirs.solved)) continue;
    records[index] = std::move(theirs);
    changed = true;
  }
  if (newGame) {
    game_ = stored.game;
    for (const int index : playedHere_) stored.unlocked = std::max(stored.unlocked, index + 1);
  }
  if (newGame ? stored.unlocked != unlocked : stored.unlocked > unlocked) {
    unlocked = std::min(stored.unlocked, levelCount);
    changed = true;
  }
  return changed;
}

/// On the cloud store each key is a write of its own. A new game counts first: cut short after
/// that, it is lost whole. A win keeps its record before the unlocked level: cut short after that,
/// the record proves the level unlocked.
void ProgressData::Write() {
  SaveStore::SetInt(kGameKey, game_);
  SaveStore::SetString(kRecordsKey, JsonArrayHelper::ToJson(records));
  SaveStore::SetInt(kUnlockedKey, unlocked);
  if (SaveStore::Save()) playedHere_.clear();
}

ProgressData::Stored ProgressData::ReadStored() const {
  Stored stored;
  const std::string game = SaveStore::GetString(kGameKey, "0");
  stored.game = std::max(TryParseInt(game).value_or(0), 0);
  stored.records.assign(recordCount, LevelRecord::Empty());
  ReadStoredRecords(stored.records);
  // What the records prove stands in, should the stored number be of no use or fall short.
  for (int index = 0; index < levelCount; ++index) {
    if (stored.records[static_cast<std::size_t>(index)].solved) stored.unlocked = index + 1;
  }
  stored.unlocked = std::max(stored.unlocked, ReadStoredUnlocked().value_or(0));
  return stored;
}

std::optional<int> ProgressData::ReadStoredUnlocked() const {
  const std::string text = SaveStore::GetString(kUnlockedKey, "");
  if (text.empty()) return std::nullopt;
  const std::optional<int> stored = TryParseInt(text);
  if (stored && *stored >= 0 && *stored <= levelCount) return stored;
  Debug::LogWarning("the stored '{}' is '{}', which is no level; the records stand in",
                    kUnlockedKey, text);
  return std::nullopt;
}

/// Field by field, so that one bad one costs neither the rest of its record nor the other records.
void ProgressData::ReadStoredRecords(std::vector<LevelRecord>& into) const try {
  const std::string text = SaveStore::GetString(kRecordsKey, "");
  if (text.empty()) return;
  const Node list = ParseJson(text);
  const std::vector<Node>& stored = list.AsList();
  if (stored.size() != into.size()) {
    Debug::LogWarning("'{}' holds {}, not {}", kRecordsKey, Counted(stored.size(), "record"),
                      recordCount);
  }
  for (std::size_t index = 0; index < std::min(stored.size(), into.size()); ++index) {
    try {
      LevelRecord record = LevelRecord::Empty();
      for (const std::string& fault : record.ReadSoundFields(stored[index])) {
        Debug::LogWarning("'{}', level {}: {}", kRecordsKey, index, fault);
      }
      into[index] = std::move(record);
    } catch (const DataError& error) {
      Debug::LogWarning("record {} of '{}' is left out: {}", index, kRecordsKey, error.what());
    }
  }
} catch (const DataError& error) {
  Debug::LogWarning("the stored '{}' cannot be read: {}", kRecordsKey, error.what());
}

}  // namespace tl
