// What becomes of the player's progress when the disk fails it: killed in mid-save, full, or
// read-only.

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/run.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/text.h"
#include "framework/windows/modal_popup.h"
#include "game/board/progress_data.h"
#include "platform/desktop/desktop_devices.h"
#include "tests/journeys/player.h"
#include "tests/support/full_disk.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

/// How far a save loop goes before it begins again from nothing.
int NextUnlocked(int unlocked) { return unlocked == ProgressData::levelCount ? 0 : unlocked + 1; }

/// In a child process: loads the progress, says how far it is unlocked, then saves one more level
/// unlocked after another, and says so after each save, until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int out) {
  DesktopDevices machine(folder, false, RuntimePlatform::Desktop);
  Run run;
  machine.Provide();
  run.Begin();
  ProgressData& progress = ProgressData::Instance();
  for (auto unlocked = static_cast<char>(progress.ReloadUnlocked());;) {
    if (write(out, &unlocked, 1) != 1) std::_Exit(1);
    unlocked = static_cast<char>(NextUnlocked(unlocked));
    unlocked == 0 ? progress.ResetAndSave() : (progress.Unlock(unlocked), progress.Save());
  }
}

/// What a child said before it died: first what it found, then each level that it saved.
std::string ReadUntilEnd(int in) {
  std::string said;
  char byte;
  while (read(in, &byte, 1) == 1) said += byte;
  return said;
}

TEST(KilledInMidSave, TheNextStartFindsTheOldProgressOrTheNew) {
  constexpr int kKills = 200;
  const fs::path folder = fs::temp_directory_path() / fmt::format("kills-{}", getpid());
  std::mt19937 random(7);
  int expectedStart = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe[0]);
      SaveUntilKilled(folder, pipe[1]);
    }
    close(pipe[1]);

    // Some saves, then a moment into the next one.
    std::string said(1, '\0');
    ASSERT_EQ(read(pipe[0], said.data(), 1), 1) << "child " << kill << " said nothing";
    for (int saves = std::uniform_int_distribution(0, 3)(random); saves > 0; --saves) {
      char byte;
      ASSERT_EQ(read(pipe[0], &byte, 1), 1);
      said += byte;
    }
    usleep(std::uniform_int_distribution(0, 2000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    said += ReadUntilEnd(pipe[0]);
    close(pipe[0]);

    ASSERT_TRUE(WIFSIGNALED(status)) << "child " << kill << " ended by itself";
    const int found = said.front();
    ASSERT_TRUE(found == expectedStart || found == NextUnlocked(expectedStart))
        << "start " << kill << " found " << found << " after " << expectedStart << " was saved";
    // The child may have died before or after the save that it had not yet reported.
    expectedStart = said.back();
  }
  // The next start, as it reads the settings, clears away the drafts of the saves cut short.
  FolderFileStore(folder).Read(PlayerPrefs::kFile);
  for (const auto& file : fs::directory_iterator(folder)) {
    EXPECT_EQ(file.path().filename(), "settings.json") << "left behind: " << file.path();
  }
  fs::remove_all(folder);
}

class FailingDisk : public Player {
 protected:
  /// Mends the disk, and at the latest as the test ends, so that no later test in this process
  /// meets a broken disk.
  struct Mending {
    std::function<void()> mend;
    ~Mending() { Now(); }
    void Now() {
      if (mend) std::exchange(mend, nullptr)();
    }
  };

  void SetUp() override { Launch(); }

  std::string OnDisk() { return fileStore.Read(PlayerPrefs::kFile).value_or("no file"); }

  /// What the message popup says, if it is up.
  static std::string ShownMessage() {
    const Ref<GameObject> shown = GameObject::Find("NotSaved");
    return ModalPopup::IsShowing() && shown ? shown->GetComponent<Text>()->text : "";
  }

  /// The player wins the first level, then plays the second and the third while writing fails,
  /// then goes on to the fourth. The old file stays whole, the player is told at the first failed
  /// save only, and the progress is kept at the next save that works.
  void PlaySecondLevelWhile(const std::function<std::function<void()>()>& breakTheDisk) {
    NewGame();
    Solve();
    const std::string saved = OnDisk();
    ASSERT_NE(saved.find(R"(\"unlocked\":1)"), std::string::npos) << saved;

    Mending disk{breakTheDisk()};
    Next();
    Solve();
    EXPECT_EQ(ShownMessage(),
              "Progress could not be saved just now. The game will try again at the next save.");
    Tap("Acknowledge");
    Next();
    Solve();
    Next();
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(ModalPopup::IsShowing()) << "a later failed save told the player again";
    EXPECT_NE(TakeErrors().find("settings.json"), std::string::npos);
    EXPECT_EQ(OnDisk(), saved);
    disk.Now();

    run->SetPaused(true);
    run->SetPaused(false);
    Launch();
    Continue();
    EXPECT_EQ(Level(), 3);
  }
};

TEST_F(FailingDisk, AFullDiskIsToldOnceAndCostsNoWinOnceThereIsRoomAgain) {
  PlaySecondLevelWhile([] {
    const auto full = std::make_shared<FullDisk>();
    return [full] { full->Mend(); };
  });
}

TEST_F(FailingDisk, AReadOnlyDiskIsToldOnceAndCostsNoWinOnceItTakesSavesAgain) {
  // The data folder is mounted read-only over itself, in a view of the file system that only this
  // test sees: that takes the right to mount.
  const std::string data = folder + "/data";
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "cannot make a view of the file system of its own here";
  }
  PlaySecondLevelWhile([&data] {
    EXPECT_EQ(mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr), 0);
    EXPECT_EQ(mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    return [data] { umount2(data.c_str(), MNT_DETACH); };
  });
}

}  // namespace
}  // namespace tl
