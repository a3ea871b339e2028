// Two copies of the game over one store, as a player's two devices share the cloud store, or two
// windows share one data folder: neither undoes what the other has won.

#include <optional>

#include "engine/services/player_prefs.h"
#include "engine/services/ubiquitous_store.h"
#include "engine/ui/canvas_group.h"
#include "game/board/progress_data.h"
#include "game/cards/card_visual.h"
#include "game/menu/level_page.h"
#include "tests/journeys/other_copy.h"
#include "tests/journeys/player.h"
#include "tests/support/full_disk.h"

namespace tl {
namespace {

class TwoCopies : public Player, public testing::WithParamInterface<RuntimePlatform> {
 protected:
  void SetUp() override { profile.platform = GetParam(); }

  static const LevelRecord& Record(int index) { return ProgressData::Instance().GetRecord(index); }
  static int FlipOfCardTwo(int index) { return Record(index).cardStates.at(1); }
  /// How many of the level pages in view show that mark.
  static int PagesShowing(Ref<GameObject> LevelPage::*mark) {
    int count = 0;
    for (const auto& page : FindObjectsOfType<LevelPage>()) count += ((*page).*mark)->ActiveSelf();
    return count;
  }
  static bool ContinueOffered() {
    return GameObject::Find("Continue")->GetComponent<CanvasGroup>()->interactable;
  }
  std::string DataFolder() const { return folder + "/data"; }
  /// The store's file on this route.
  std::string StoreFile() const {
    return GetParam() == RuntimePlatform::Desktop ? PlayerPrefs::kFile
                                                  : NSUbiquitousKeyValueStore::kFile;
  }
  /// After both copies have quit, which levels are won, and how far they are unlocked.
  std::string WonAfterARelaunch() {
    Launch();
    std::string won;
    for (int index = 0; index < ProgressData::levelCount; ++index) {
      if (ProgressData::Instance().IsSolved(index)) won += std::to_string(index) + " ";
    }
    return won + "unlocked " + std::to_string(ProgressData::Instance().ReloadUnlocked());
  }
};

TEST_P(TwoCopies, EachKeepsTheOthersWinsAndALevelKeepsTheFlipsOfWhoPlayedItLast) {
  OtherCopy other(DataFolder(), GetParam());
  Launch();
  EXPECT_FALSE(ContinueOffered());
  Tap("Levels");
  WaitUntil([this] { return CanTap("Play"); }, "the level select");
  EXPECT_EQ(PagesShowing(&LevelPage::solvedMark), 0);
  EXPECT_EQ(PagesShowing(&LevelPage::lock), 2);

  other.Win(0, false);
  other.Win(1, false);
  Wait(1);
  EXPECT_EQ(PagesShowing(&LevelPage::solvedMark), 2) << "the open level select did not hear of it";
  EXPECT_EQ(PagesShowing(&LevelPage::lock), 0);
  Tap("Close");
  EXPECT_TRUE(ContinueOffered()) << "the menu did not hear of the other copy's wins";
  Continue();
  EXPECT_EQ(Level(), 2);
  Solve();
  const CellArray won = Cells();
  GoHome();

  // The other copy plays the first level again, with card 2 turned over, then quits.
  other.Win(0, true);
  Wait(1);
  EXPECT_EQ(FlipOfCardTwo(0), CardVisual::kFlipped);

  Launch();
  for (int index : {0, 1, 2}) EXPECT_TRUE(ProgressData::Instance().IsSolved(index)) << index;
  EXPECT_EQ(ProgressData::Instance().ReloadUnlocked(), 3);
  EXPECT_EQ(ProgressData::Instance().SavedGrid(2), won);
  EXPECT_EQ(FlipOfCardTwo(0), CardVisual::kFlipped);
  Continue();
  EXPECT_EQ(Level(), 3);
}

TEST_P(TwoCopies, ANewGameIsNotUndoneByACopyThatHasNotHeardOfIt) {
  OtherCopy other(DataFolder(), GetParam());
  other.Win(0, false);
  other.Win(1, false);
  Launch();
  NewGame();
  GoHome();

  // The other copy still holds both wins when it plays the second level again. That is kept; the
  // first level's old win is not.
  other.Win(1, true);
  Wait(1);
  EXPECT_FALSE(ProgressData::Instance().IsSolved(0));
  EXPECT_TRUE(ProgressData::Instance().IsSolved(1));
  EXPECT_EQ(FlipOfCardTwo(1), CardVisual::kFlipped);
  Launch();
  EXPECT_FALSE(ProgressData::Instance().IsSolved(0));
  EXPECT_EQ(ProgressData::Instance().ReloadUnlocked(), 2);
}

TEST_P(TwoCopies, AFailedSaveHidesNoLaterWinOfTheOtherAndTheQuitKeepsBoth) {
  std::optional<OtherCopy> other(std::in_place, DataFolder(), GetParam());
  Unlock(2);  // the second and the third level open, and neither won
  {
    FullDisk full;
    OpenLevel(1);
    Solve();
    EXPECT_TRUE(ProgressData::Instance().IsSolved(1));
  }
  EXPECT_NE(TakeErrors().find("Not saved"), std::string::npos);
  other->Win(2, false);
  Wait(1);
  EXPECT_TRUE(ProgressData::Instance().IsSolved(2)) << "the other copy's win is not heard of";
  EXPECT_EQ(ProgressData::Instance().ReloadUnlocked(), 3);
  other.reset();
  EXPECT_EQ(WonAfterARelaunch(), "1 2 unlocked 3");
}

TEST_P(TwoCopies, AStoreThatLostItsProgressIsJoinedAndNotLeftUnheard) {
  std::optional<OtherCopy> other(std::in_place, DataFolder(), GetParam());
  other->Win(0, false);
  Launch();
  NewGame();  // the game's count is 1 from now on
  Solve();
  GoHome();
  other.reset();
  // The progress is lost on the way, and a copy that starts on nothing wins from the start.
  fileStore.Replace(StoreFile(), "{}");
  other.emplace(DataFolder(), GetParam());
  other->Win(0, true);
  other->Win(1, false);
  Wait(1);
  EXPECT_TRUE(ProgressData::Instance().IsSolved(1)) << "the store of a lower count is unheard";
  EXPECT_EQ(FlipOfCardTwo(0), CardVisual::kFlipped);
  Continue();
  EXPECT_EQ(Level(), 2);
  Solve();
  GoHome();
  other->Win(1, true);
  other.reset();
  EXPECT_EQ(WonAfterARelaunch(), "0 1 2 unlocked 3");
  EXPECT_EQ(FlipOfCardTwo(1), CardVisual::kFlipped);
}

TEST_P(TwoCopies, ABoardLeftAsItWasWonKeepsTheFlipsThatTheOtherCopyMadeSince) {
  std::optional<OtherCopy> other(std::in_place, DataFolder(), GetParam());
  Launch();
  NewGame();
  Solve();
  other->Win(0, true);
  Wait(1);
  Next();
  other.reset();
  Launch();
  EXPECT_EQ(FlipOfCardTwo(0), CardVisual::kFlipped);
}

// Each save of one copy falls wholly before or after the other's: held in the middle of its save,
// the other copy keeps this one waiting, and what it writes is seen whole or not at all.
TEST_P(TwoCopies, NoSaveFallsBetweenTheOthersTakeInAndItsWrite) {
  std::optional<OtherCopy> other(std::in_place, DataFolder(), GetParam());
  Unlock(2);
  other->TakeIn();
  other->WinWhile(1, 1, [] { WinAsTheBoardDoes(2, false); });
  other.reset();
  EXPECT_EQ(WonAfterARelaunch(), "1 2 unlocked 3");
}

TEST_P(TwoCopies, NoCopySeesHalfOfANewGame) {
  std::optional<OtherCopy> other(std::in_place, DataFolder(), GetParam());
  Launch();
  NewGame();
  Solve();
  Next();
  Solve();
  GoHome();
  other->TakeIn();
  other->NewGameWhile(2, [] { ProgressData::Instance().TakeInStored(); });
  EXPECT_FALSE(ProgressData::Instance().IsSolved(0));
  WinAsTheBoardDoes(0, false);
  other.reset();
  EXPECT_EQ(WonAfterARelaunch(), "0 unlocked 1");
}

INSTANTIATE_TEST_SUITE_P(OnEitherStore, TwoCopies,
                         testing::Values(RuntimePlatform::Desktop, RuntimePlatform::IPhonePlayer),
                         [](const auto& platform) {
                           return platform.param == RuntimePlatform::Desktop ? "Desktop" : "Phone";
                         });

}  // namespace
}  // namespace tl
