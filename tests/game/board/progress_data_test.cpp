#include "game/board/progress_data.h"

#include <regex>

#include "framework/storage/cloud_key_value_store.h"
#include "framework/storage/save_store.h"
#include "game/board/level_file_loader.h"
#include "game/cards/card_visual.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class Progress : public EngineTest {
 protected:
  static ProgressData& Data() { return ProgressData::Instance(); }

  static CellArray Win(int index) {
    const LevelGrid grid = LevelFileLoader::Parse(LevelFileLoader::LevelNames().at(index));
    grid.FindVisual(2)->flipState = CardVisual::kFlipped;
    Data().Unlock(index + 1);
    Data().SaveLevelResult(index, grid, 1);
    return grid.cells;
  }
};

TEST_F(Progress, AWinSurvivesARelaunchOnEitherStore) {
  for (const auto platform : {RuntimePlatform::Desktop, RuntimePlatform::IPhonePlayer}) {
    profile.platform = platform;
    Relaunch();
    CloudKeyValueStore::Init("App", "OnChange");
    EXPECT_FALSE(Data().IsUnlocked(1));
    const CellArray cells = Win(4);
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

TEST_F(Progress, AnUnusableUnlockedValueGivesWayToTheRecords) {
  Win(2);
  for (const char* stored : {"many", "-1", "32", "99999999999"}) {
    SaveStore::SetString(ProgressData::kUnlockedKey, stored);
    log.warnings.clear();
    Relaunch();
    EXPECT_EQ(Data().ReloadUnlocked(), 3) << stored;
    EXPECT_FALSE(log.warnings.empty());
  }
}

TEST_F(Progress, EverySoundRecordIsKeptBesideBadOnes) {
  const CellArray cells = Win(0);
  const std::string all = SaveStore::GetString(ProgressData::kRecordsKey, "");
  const std::string good = all.substr(1, all.find('}'));
  // A flip that is neither front nor back would show one face and count as the other.
  const std::string oddFlip =
      std::regex_replace(good, std::regex(R"("cardStates":\[0)"), R"("cardStates":[7)");
  ASSERT_NE(oddFlip, good);
  SaveStore::SetString(
      ProgressData::kRecordsKey,
      R"([{"grid":[1,2],"solved":true},{"solved":7},{"cardIds":[]},)" + good + "," + oddFlip + "]");
  Relaunch();
  EXPECT_FALSE(Data().SavedGrid(0));
  EXPECT_EQ(Data().SavedGrid(3), cells);
  EXPECT_FALSE(Data().IsSolved(4));
  EXPECT_FALSE(Data().IsSolved(31));
  EXPECT_EQ(log.warnings.size(), 5u);

  SaveStore::SetString(ProgressData::kRecordsKey, "[{");
  Relaunch();
  EXPECT_EQ(Data().ReloadUnlocked(), 1);
}

}  // namespace
}  // namespace tl
