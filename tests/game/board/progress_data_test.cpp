/*
 * Tests that stored progress survives relaunches, damaged values and saves that break off. Win
 * records a solved level, Store plants text in the older or the newer form, and a relaunch comes
 * before most expectations, so that they judge what was stored and not what was in memory.
 * CutProgress puts a CutDisk in front of the fixture's file store, and the writes left to it
 * decide where a save stops. In the cloud tests, CloudKeyValueStore::Init follows each relaunch
 * before progress is used.
 */
#include "game/board/progress_data.h"

#include <algorithm>
#include <regex>

#include "engine/core/device.h"
#include "engine/services/ubiquitous_store.h"
#include "framework/storage/cloud_key_value_store.h"
#include "framework/storage/json_array_helper.h"
#include "framework/storage/save_store.h"
#include "game/board/level_file_loader.h"
#include "game/cards/card_visual.h"
#include "tests/support/engine_test.h"

namespace tl {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LevelRecord; a failed comparison then prints the records as JSON.
void PrintTo(const LevelRecord& record, std::ostream* out) {
  *out << JsonArrayHelper::ToJson(record);
}

namespace {

class Progress : public EngineTest {
 protected:
  // Asks for the instance at each call, so that no test keeps a reference over a relaunch.
  static ProgressData& Data() { return ProgressData::Instance(); }

  // Saves level `index` as solved with card 2 flipped, opens the level after it and returns the
  // cells for comparison with the saved grid. The level must have a picture for card 2, since the
  // result of FindVisual is used unchecked.
  static CellArray Win(int index) {
    const LevelGrid grid = LevelFileLoader::Parse(LevelFileLoader::LevelNames().at(index));
    grid.FindVisual(2)->flipState = CardVisual::kFlipped;
    Data().Unlock(index + 1);
    Data().SaveLevelResult(index, grid, 1);
    return grid.cells;
  }

  /// All the records, as the store keeps them.
  static std::string RecordsText() {
    std::vector<LevelRecord> all;
    for (int index = 0; index < ProgressData::recordCount; ++index) {
      all.push_back(Data().GetRecord(index));
    }
    return JsonArrayHelper::ToJson(all);
  }

  /// Stores progress in place of what is stored: as an older save did, under keys of their own,
  /// or as one value, where `unlocked` is JSON.
  static void Store(bool older, const std::string& records, const std::string& unlocked) {
    // With `older` set, this leaves the older keys as the only form of progress in the store.
    SaveStore::DeleteKey(ProgressData::kProgressKey);
    if (older) {
      SaveStore::SetString(ProgressData::kRecordsKey, records);
      SaveStore::SetString(ProgressData::kUnlockedKey, unlocked);
    } else {
      SaveStore::SetString(
          ProgressData::kProgressKey,
          fmt::format(R"({{"game":0,"unlocked":{},"records":{}}})", unlocked, records));
    }
    SaveStore::Save();
  }
};

TEST_F(Progress, AWinSurvivesARelaunchOnEitherStore) {
  for (const auto platform : {RuntimePlatform::Desktop, RuntimePlatform::IPhonePlayer}) {
    profile.platform = platform;
    Relaunch();
    CloudKeyValueStore::Init("App", "OnChange");
    // Also shows that the second platform starts without the win that the first one stored.
    EXPECT_FALSE(Data().IsUnlocked(1));
    const CellArray cells = Win(4);
    // A number past the last level must leave no trace: after the relaunch the value is 5, from
    // the win at level 4, and not 40.
    Data().Unlock(40);
    EXPECT_FALSE(Data().IsUnlocked(32));

    Relaunch();
    CloudKeyValueStore::Init("App", "OnChange");
    EXPECT_EQ(Data().ReloadUnlocked(), 5);
    EXPECT_EQ(Data().SavedGrid(4), cells);
    EXPECT_FALSE(Data().SavedGrid(3));
    EXPECT_EQ(Data().GetRecord(4).cardIds[1], 2);
    EXPECT_EQ(Data().GetRecord(4).cardStates[1], 1);
  }
}

TEST_F(Progress, AnUnusableUnlockedValueGivesWayToTheRecordsInEitherForm) {
  Win(2);
  const std::string records = RecordsText();
  // Winning level 2 opens level 3, so 3 is what the records alone must give. -1 and 32 lie just
  // outside 0 to 31. The text "3" is refused only in the newer form, where a number is expected;
  // the older form keeps its number as text anyway.
  const std::pair<bool, std::vector<std::string>> forms[] = {
      {true, {"many", "-1", "32", "99999999999"}},
      {false, {R"("many")", R"("3")", "-1", "32", "99999999999", "[3]"}}};
  for (const auto& [older, values] : forms) {
    for (const std::string& stored : values) {
      Store(older, records, stored);
      // Emptied before the relaunch, so that a warning found later comes from loading this value.
      log.warnings.clear();
      Relaunch();
      EXPECT_EQ(Data().ReloadUnlocked(), 3) << stored << (older ? " in an older save" : "");
      EXPECT_FALSE(log.warnings.empty()) << stored;
    }
  }
}

TEST_F(Progress, ABadFieldCostsOnlyItselfAndABadRecordOnlyItselfInEitherForm) {
  Win(0);
  const LevelRecord won = Data().GetRecord(0);
  const std::string good = JsonArrayHelper::ToJson(won);
  // Has the full number of slots, as textIds below does, so that it is refused for what it holds
  // and not for its length.
  std::string oddFlip = "[7";  // a flip that is neither front nor back would show one face
  for (std::size_t slot = 1; slot < LevelRecord::kCardSlots; ++slot) oddFlip += ",0";
  oddFlip += "]";
  std::string textIds = R"(["2")";  // ids as texts, which the game never writes
  for (std::size_t slot = 1; slot < LevelRecord::kCardSlots; ++slot) textIds += R"(,"-1")";
  textIds += "]";
  using Drop = void (*)(LevelRecord&);
  // The position of a case is also the level whose record it damages, and `drop` turns the sound
  // record into the one expected after loading.
  const struct {
    const char* field;
    std::string bad;
    Drop drop;  // what is left of the record
  } cases[] = {
      {"grid", "[1,2]", [](LevelRecord& kept) { kept.grid.clear(); }},
      {"grid", "{}", [](LevelRecord& kept) { kept.grid.clear(); }},
      {"solved", "7", [](LevelRecord& kept) { kept.solved = false; }},
      {"cardIds", "[]", [](LevelRecord& kept) { kept.cardIds = LevelRecord::Empty().cardIds; }},
      {"cardStates", oddFlip,
       [](LevelRecord& kept) { kept.cardStates = LevelRecord::Empty().cardStates; }},
      {"cardStates", R"("front")",
       [](LevelRecord& kept) { kept.cardStates = LevelRecord::Empty().cardStates; }},
      {"solved", R"("true")", [](LevelRecord& kept) { kept.solved = false; }},
      {"cardIds", textIds, [](LevelRecord& kept) { kept.cardIds = LevelRecord::Empty().cardIds; }},
  };
  std::string stored = "[";
  for (const auto& [field, bad, drop] : cases) {
    // Matches the field's name and its value: a whole array up to its bracket, or else all up to
    // the next comma or brace. The array has to be tried first, because the other branch would
    // stop at the comma inside it.
    const std::regex value("\"" + std::string(field) + R"(":(\[[^\]]*\]|[^,}]*))");
    stored += std::regex_replace(good, value, "\"" + std::string(field) + "\":" + bad) + ",";
  }
  // After the eight damaged records come a 5, which is no record, as level 8, and an undamaged
  // record as level 9.
  stored += "5," + good + "]";
  for (const bool older : {true, false}) {
    Store(older, stored, "0");
    log.warnings.clear();
    Relaunch();

    for (std::size_t index = 0; index < std::size(cases); ++index) {
      const auto& [field, bad, drop] = cases[index];
      LevelRecord kept = won;
      drop(kept);
      EXPECT_EQ(Data().GetRecord(static_cast<int>(index)), kept) << field << " " << bad;
      const std::string named = "level " + std::to_string(index) + ": '" + field + "'";
      EXPECT_TRUE(std::ranges::any_of(log.warnings, [&](const std::string& line) {
        return line.find(named) != line.npos;
      })) << named;
    }
    const int afterCases = static_cast<int>(std::size(cases));
    EXPECT_EQ(Data().GetRecord(afterCases), LevelRecord::Empty());
    EXPECT_EQ(Data().GetRecord(afterCases + 1), won);
    EXPECT_FALSE(Data().IsSolved(31));
    // Eight fields, the 5 and a list of ten entries where more are expected make ten warnings.
    EXPECT_EQ(log.warnings.size(), std::size(cases) + 2);  // and the list's length

    Store(older, "[{", "1");
    Relaunch();
    // The older form keeps the unlocked level under its own key, so the 1 outlives the broken
    // records. In the newer form both are in one text, which no longer parses.
    EXPECT_EQ(Data().ReloadUnlocked(), older ? 1 : 0) << "an unreadable value is lost whole";
  }
}

/// A disk that takes so many writes, then no more: what a kill in mid-save leaves on the disk.
class CutDisk final : public FileStore {
 public:
  explicit CutDisk(FileStore& disk) : disk_(disk) {}

  std::optional<std::string> Read(const std::string& name) override { return disk_.Read(name); }
  // Only this call uses up the budget. It throws before the disk is touched, so a write that is
  // cut leaves the old contents whole.
  void Replace(const std::string& name, const std::string& contents) override {
    if (writesLeft == 0) throw std::runtime_error(name + ": cut");
    --writesLeft;
    disk_.Replace(name, contents);
  }
  std::string SetAside(const std::string& name) override { return disk_.SetAside(name); }
  void CheckWritable(const std::string& name) override { disk_.CheckWritable(name); }
  std::unique_ptr<Lock> LockFor(const std::string& name) override { return disk_.LockFor(name); }

  int writesLeft = 1000;

 private:
  // Not owned; the wrapped store has to outlive this one.
  FileStore& disk_;
};

TEST_F(Progress, ANewGameOverTheLargestCountStartsAfreshAndOverflowsNothing) {
  Win(0);
  SaveStore::DeleteKey(ProgressData::kProgressKey);
  SaveStore::SetString(ProgressData::kRecordsKey, RecordsText());
  // The largest 32-bit int, which adding one for a new game would overflow.
  SaveStore::SetString(ProgressData::kGameKey, "2147483647");
  SaveStore::Save();
  Relaunch();
  EXPECT_TRUE(Data().IsSolved(0));
  Data().ResetAndSave();
  Relaunch();
  EXPECT_FALSE(Data().IsSolved(0));
  EXPECT_EQ(Data().ReloadUnlocked(), 0);
}

class CutProgress : public Progress {
 protected:
  // The base provides its devices first, so that the cut disk is the file store left in place.
  void ProvideDevices() override {
    Progress::ProvideDevices();
    Device<FileStore>::Provide(disk);
  }

  CutDisk disk{fileStore};
};

TEST_F(CutProgress, AWinCutShortOnTheCloudStoreIsToldAndLostWholeOrKeptWhole) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  for (int writes = 0; writes < 4; ++writes) {
    disk.writesLeft = 1000;
    // Written past the cut disk, so it costs no budget; it clears the cloud file of what the round
    // before stored.
    fileStore.Replace(NSUbiquitousKeyValueStore::kFile, "{}");
    Relaunch();
    CloudKeyValueStore::Init("App", "OnChange");
    Win(3);
    int failures = 0;
    SaveStore::SaveFailed->Add([&] { ++failures; });
    disk.writesLeft = writes;
    Win(4);
    // One failure is told when not even the first write succeeds; with one to three writes, none
    // is.
    EXPECT_EQ(failures, writes == 0 ? 1 : 0) << "a save cut after " << writes << " writes";
    run.reset();  // killed: its last flush is cut short too
    TakeErrors();
    // Restored only once the run is gone, or its last flush would complete the save that was cut.
    disk.writesLeft = 1000;

    Relaunch();
    CloudKeyValueStore::Init("App", "OnChange");
    // Either outcome is allowed, but the parts must agree: level 4 solved with 5 open, or unsolved
    // with 4 open from the earlier win.
    const bool kept = Data().IsSolved(4);
    EXPECT_TRUE(Data().IsSolved(3)) << writes;
    EXPECT_EQ(Data().ReloadUnlocked(), kept ? 5 : 4) << "after " << writes << " writes";
  }
}

TEST_F(CutProgress, SavesThatFailOnTheCloudStoreLogNoMoreThanOneErrorEach) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  Relaunch();
  CloudKeyValueStore::Init("App", "OnChange");
  disk.writesLeft = 0;
  constexpr int kSaves = 3;
  for (int index = 0; index < kSaves; ++index) Win(index);
  const std::string errors = TakeErrors();
  // Counts line feeds, taking each error as one line. Win both unlocks and saves a result, yet
  // three wins may log three errors at most, and at least one, so that the failure is not silent.
  const auto logged = std::count(errors.begin(), errors.end(), '\n');
  EXPECT_GE(logged, 1);
  EXPECT_LE(logged, kSaves) << errors;
}

}  // namespace
}  // namespace tl
