#include "game/board/progress_data.h"

#include <algorithm>
#include <limits>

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

/// The count of the game after `game`. The largest count stays: no count may wrap to one that
/// the other copies would take for a store that lost its progress.
int NextGame(int game) { return game == std::numeric_limits<int>::max() ? game : game + 1; }

/// A stored unlocked level, where it is one; `where` names it in the warning where it is not.
std::optional<int> SoundUnlocked(const std::string& text, std::string_view where) {
  const std::optional<int> stored = TryParseInt(text);
  if (stored && *stored >= 0 && *stored <= ProgressData::levelCount) return stored;
  Debug::LogWarning("the stored {} is '{}', which is no level; the records stand in", where, text);
  return std::nullopt;
}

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
  Adopt(ReadStored());
  playedHere_.clear();
  newGameHere_ = false;
}

void ProgressData::Save() {
  const State before = Current();
  SaveStore::JoinString(
      kProgressKey,
      [this](const std::optional<std::string>& stored) { return JoinForWrite(stored); },
      [this] { Kept(); });
  if (SaveStore::Save()) {
    // Once the progress is kept whole under its own key, an older save's keys only mislead.
    for (const char* older : {kGameKey, kRecordsKey, kUnlockedKey}) SaveStore::DeleteKey(older);
  }
  if (Current() != before) Changed->Raise();
}

void ProgressData::ResetAndSave() {
  SaveStore::Synchronize();
  const int stored = ReadStored().game;
  Reset();
  game_ = NextGame(std::max(game_, stored));
  playedHere_.clear();
  newGameHere_ = true;
  Save();
}

void ProgressData::Unlock(int index) { unlocked = std::min(std::max(unlocked, index), levelCount); }

int ProgressData::ReloadUnlocked() {
  TakeInStored();
  return unlocked;
}

bool ProgressData::TakeInStored() {
  SaveStore::Synchronize();
  State joined = Joined(ReadStored());
  if (joined == Current()) return false;
  Adopt(std::move(joined));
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
  record = RecordOf(grid, std::move(record));
  playedHere_.insert(index);
  Save();
}

LevelRecord ProgressData::RecordOf(const LevelGrid& grid, LevelRecord record) {
  const bool fits = grid.Width() == LevelRecord::kColumns && grid.Height() == LevelRecord::kRows;
  record.grid = fits ? Flatten(grid.cells) : std::vector<int>{};
  record.solved = true;
  // The flips of cards beyond the slots are not kept; the slots after the last card keep theirs.
  const std::size_t count = std::min(grid.cardVisuals.size(), LevelRecord::kCardSlots);
  for (std::size_t slot = 0; slot < count; ++slot) {
    record.cardIds[slot] = grid.cardVisuals[slot].id;
    record.cardStates[slot] = grid.cardVisuals[slot].visual->flipState;
  }
  return record;
}

CellArray ProgressData::Unflatten(std::vector<int> values) {
  return CellArray(LevelRecord::kColumns, LevelRecord::kRows, std::move(values));
}

/// Nothing that this copy has played since a write last kept it is lost. Within one game, the
/// store adds the levels won elsewhere, with their boards, and the furthest unlocked level. A new
/// game begun elsewhere replaces the rest of this one, and one begun here replaces what the store
/// holds. A store of a lower count has lost its progress, and what it has won since is joined as
/// in one game.
ProgressData::State ProgressData::Joined(State stored) const {
  State joined = std::move(stored);
  if (joined.game > game_) {
    for (const int index : playedHere_) {
      joined.records.at(static_cast<std::size_t>(index)) = GetRecord(index);
      joined.unlocked = std::max(joined.unlocked, std::min(index + 1, levelCount));
    }
    return joined;
  }
  joined.game = game_;
  if (newGameHere_) {
    joined.unlocked = unlocked;
    joined.records = records;
    return joined;
  }
  for (std::size_t index = 0; index < records.size(); ++index) {
    LevelRecord& theirs = joined.records[index];
    if (playedHere_.contains(static_cast<int>(index)) || !theirs.solved) theirs = records[index];
  }
  joined.unlocked = std::max(joined.unlocked, unlocked);
  return joined;
}

void ProgressData::Adopt(State state) {
  if (state.game > game_) newGameHere_ = false;  // a newer game, begun elsewhere, stands
  game_ = state.game;
  unlocked = std::min(state.unlocked, levelCount);
  records = std::move(state.records);
}

std::string ProgressData::JoinForWrite(const std::optional<std::string>& stored) {
  Adopt(Joined(ReadStored(stored)));
  return Text(Current());
}

void ProgressData::Kept() {
  playedHere_.clear();
  newGameHere_ = false;
}

std::string ProgressData::Text(const State& state) {
  return fmt::format(R"({{"game":{},"unlocked":{},"records":{}}})", state.game, state.unlocked,
                     JsonArrayHelper::ToJson(state.records));
}

ProgressData::State ProgressData::ReadStored() const {
  const std::string text = SaveStore::GetString(kProgressKey, "");
  return text.empty() ? ReadOlderSave() : ReadStored(text);
}

/// Part by part, so that one bad part costs none of the others.
ProgressData::State ProgressData::ReadStored(const std::optional<std::string>& text) const {
  State stored;
  stored.records.assign(recordCount, LevelRecord::Empty());
  if (!text) return stored;
  try {
    const Node progress = ParseJson(*text);
    if (!progress.IsMap()) throw DataError("it is not a JSON object");
    // A number's JSON is its digits, and that of any other kind is no number.
    if (const Node* game = progress.Find("game")) {
      const std::optional<int> count = TryParseInt(WriteJson(*game));
      if (count && *count >= 0) {
        stored.game = *count;
      } else {
        Debug::LogWarning("the stored '{}' counts {} games", kProgressKey, WriteJson(*game));
      }
    }
    if (const Node* records = progress.Find("records")) ReadRecords(*records, stored.records);
    if (const Node* level = progress.Find("unlocked")) {
      const std::string where = fmt::format("'{}' unlocked level", kProgressKey);
      stored.unlocked = SoundUnlocked(WriteJson(*level), where).value_or(0);
    }
  } catch (const DataError& error) {
    Debug::LogWarning("the stored '{}' cannot be read: {}", kProgressKey, error.what());
  }
  // What the records prove stands in, should the stored number be of no use or fall short.
  for (int index = 0; index < levelCount; ++index) {
    if (stored.records[static_cast<std::size_t>(index)].solved) {
      stored.unlocked = std::max(stored.unlocked, index + 1);
    }
  }
  return stored;
}

/// An older save keeps the count, the records and the unlocked level under keys of their own.
ProgressData::State ProgressData::ReadOlderSave() const {
  State stored = ReadStored(std::nullopt);
  stored.game = std::max(TryParseInt(SaveStore::GetString(kGameKey, "0")).value_or(0), 0);
  if (const std::string text = SaveStore::GetString(kRecordsKey, ""); !text.empty()) {
    try {
      ReadRecords(ParseJson(text), stored.records);
    } catch (const DataError& error) {
      Debug::LogWarning("the stored '{}' cannot be read: {}", kRecordsKey, error.what());
    }
  }
  for (int index = 0; index < levelCount; ++index) {
    if (stored.records[static_cast<std::size_t>(index)].solved) stored.unlocked = index + 1;
  }
  if (const std::string text = SaveStore::GetString(kUnlockedKey, ""); !text.empty()) {
    const std::string where = fmt::format("'{}'", kUnlockedKey);
    stored.unlocked = std::max(stored.unlocked, SoundUnlocked(text, where).value_or(0));
  }
  return stored;
}

/// Field by field, so that one bad one costs neither the rest of its record nor the other records.
void ProgressData::ReadRecords(const Node& list, std::vector<LevelRecord>& into) {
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
}

}  // namespace tl
