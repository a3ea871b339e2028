// Two copies of the game over one store, as a player's two devices share the cloud store, or two
// windows share one data folder: neither undoes what the other has won.

#include <sys/wait.h>
#include <unistd.h>

#include "engine/run.h"
#include "engine/ui/canvas_group.h"
#include "framework/storage/cloud_key_value_store.h"
#include "game/board/level_file_loader.h"
#include "game/board/level_grid.h"
#include "game/board/progress_data.h"
#include "game/cards/card_visual.h"
#include "game/menu/level_page.h"
#include "platform/desktop/desktop_devices.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

/// The other copy, in a process of its own. It wins levels as its board does, through the
/// progress alone, and steps no frame, so it never hears of what the player's copy saves: all
/// that it knows of that comes from the store as it saves.
class OtherCopy {
 public:
  OtherCopy(const std::string& dataFolder, RuntimePlatform platform) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("no fork");
    if (child_ == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      Serve(dataFolder, platform, toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    close(fromChild[1]);
    to_ = toChild[1];
    from_ = fromChild[0];
    Ask('s');
  }

  ~OtherCopy() {
    Ask('q');
    close(to_);
    close(from_);
    int status = 0;
    waitpid(child_, &status, 0);
  }

  /// Wins the level with card 2 on its front or its back, and saves it.
  void Win(int index, bool flipped) { Ask(static_cast<char>(flipped ? 'A' + index : 'a' + index)); }

 private:
  void Ask(char what) {
    char answer = 0;
    if (write(to_, &what, 1) != 1 || read(from_, &answer, 1) != 1 || answer != what) {
      throw std::runtime_error(std::string("the other copy did not do ") + what);
    }
  }

  [[noreturn]] static void Serve(const std::string& dataFolder, RuntimePlatform platform, int in,
                                 int out) {
    DesktopDevices machine(dataFolder, false, platform);
    machine.profile.resourceFolders = {PROJECT_ROOT "/resources"};
    {
      Run run;
      machine.Provide();
      run.Begin();
      CloudKeyValueStore::Init("App", "OnCloudChanged");
      ProgressData& progress = ProgressData::Instance();
      for (char what = 0; read(in, &what, 1) == 1 && what != 'q';) {
        if (what != 's') {
          const bool flipped = what < 'a';
          const int index = what - (flipped ? 'A' : 'a');
          const LevelGrid grid = LevelFileLoader::Parse(LevelFileLoader::LevelNames().at(index));
          grid.FindVisual(2)->flipState = flipped ? CardVisual::kFlipped : CardVisual::kFront;
          // As the board does on a win; on a board won before, it only saves the flips.
          if (!progress.IsUnlocked(index + 1) && progress.ReloadUnlocked() < index + 1) {
            progress.Unlock(index + 1);
          }
          progress.SaveLevelResult(index, grid, 1);
        }
        if (write(out, &what, 1) != 1) break;
      }
    }
    const char done = 'q';
    if (write(out, &done, 1) != 1) std::_Exit(1);
    std::_Exit(0);
  }

  pid_t child_ = -1;
  int to_ = -1, from_ = -1;
};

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
};

TEST_P(TwoCopies, EachKeepsTheOthersWinsAndALevelKeepsTheFlipsOfWhoPlayedItLast) {
  OtherCopy other(folder + "/data", GetParam());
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
  OtherCopy other(folder + "/data", GetParam());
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

INSTANTIATE_TEST_SUITE_P(OnEitherStore, TwoCopies,
                         testing::Values(RuntimePlatform::Desktop, RuntimePlatform::IPhonePlayer),
                         [](const auto& platform) {
                           return platform.param == RuntimePlatform::Desktop ? "Desktop" : "Phone";
                         });

}  // namespace
}  // namespace tl
