/*
 * Runs a second process over the same data folder and drives it through two pipes with one-byte
 * orders. Ask sends an order and blocks until the same byte comes back, so both processes take
 * turns. Paused sends three bytes instead, and PausingDisk then stops the child in the middle of
 * its save while the caller's function runs here. Serve is the child's whole life: it loads the
 * progress, obeys orders until kQuit or a closed pipe, and exits without returning to the test.
 */
#include "tests/journeys/other_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/device.h"
#include "engine/run.h"
#include "engine/services/file_store.h"
#include "framework/storage/cloud_key_value_store.h"
#include "game/board/level_file_loader.h"
#include "game/board/level_grid.h"
#include "game/board/progress_data.h"
#include "game/cards/card_visual.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/desktop/folder_file_store.h"

namespace tl {
namespace {

constexpr char kStart = 's', kQuit = 'q', kNewGame = 'n', kTakeIn = 't', kPause = 'p',
               kPaused = 'w', kGoOn = 'g';
/// How long the other copy stays held in its save while this one goes on.
constexpr auto kHeld = std::chrono::milliseconds(200);

/// The other copy's disk, which holds it before a chosen write of its next save, says so, and
/// waits for word to go on.
class PausingDisk final : public FileStore {
 public:
  PausingDisk(FileStore& disk, int in, int out) : disk_(disk), in_(in), out_(out) {}

  std::optional<std::string> Read(const std::string& name) override { return disk_.Read(name); }
  void Replace(const std::string& name, const std::string& contents) override {
    // Counts down to the chosen write: with 2, the first write passes and the second waits before
    // anything of it reaches the disk. At 0 later writes pass freely. If the pipe fails, the child
    // exits rather than go on unheld.
    if (writesToPause > 0 && --writesToPause == 0) {
      char word = 0;
      if (write(out_, &kPaused, 1) != 1 || read(in_, &word, 1) != 1 || word != kGoOn) {
        std::_Exit(3);
      }
    }
    disk_.Replace(name, contents);
  }
  std::string SetAside(const std::string& name) override { return disk_.SetAside(name); }
  void CheckWritable(const std::string& name) override { disk_.CheckWritable(name); }
  std::unique_ptr<Lock> LockFor(const std::string& name) override { return disk_.LockFor(name); }

  int writesToPause = 0;  // none when 0

 private:
  FileStore& disk_;
  int in_, out_;
};

}  // namespace

// Starts from the level as its file has it and changes only card 2's side, so two copies that win
// the same level with different flips save results that differ in that alone.
void WinAsTheBoardDoes(int index, bool flipped) {
  ProgressData& progress = ProgressData::Instance();
  const LevelGrid grid = LevelFileLoader::Parse(LevelFileLoader::LevelNames().at(index));
  grid.FindVisual(2)->flipState = flipped ? CardVisual::kFlipped : CardVisual::kFront;
  // On a board won before, it only saves the flips.
  if (!progress.IsUnlocked(index + 1) && progress.ReloadUnlocked() < index + 1) {
    progress.Unlock(index + 1);
  }
  progress.SaveLevelResult(index, grid, 1);
}

OtherCopy::OtherCopy(const std::string& dataFolder, RuntimePlatform platform) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("no fork");
  if (child_ == 0) {
    // Each side closes the ends it doesn't use; otherwise a read would not see the end of the pipe
    // when the other process is gone, and would wait for ever.
    close(toChild[1]);
    close(fromChild[0]);
    Serve(dataFolder, platform, toChild[0], fromChild[1]);
  }
  close(toChild[0]);
  close(fromChild[1]);
  to_ = toChild[1];
  from_ = fromChild[0];
  // Returns only when the child has loaded its progress, so what is saved here afterwards is news
  // to it.
  Ask(kStart);
}

OtherCopy::~OtherCopy() {
  Ask(kQuit);
  close(to_);
  close(from_);
  int status = 0;
  waitpid(child_, &status, 0);
}

void OtherCopy::WinWhile(int index, int write, const std::function<void()>& meanwhile) {
  Paused(WinOrder(index, false), write, meanwhile);
}

void OtherCopy::NewGameWhile(int write, const std::function<void()>& meanwhile) {
  Paused(kNewGame, write, meanwhile);
}

// Index 2 gives 'c', or 'C' when flipped. Unflipped indices must stay below 13, as 'a' + 13 is
// 'n', the order for a new game.
char OtherCopy::WinOrder(int index, bool flipped) {
  return static_cast<char>((flipped ? 'A' : 'a') + index);
}

void OtherCopy::Ask(char what) {
  char answer = 0;
  if (write(to_, &what, 1) != 1 || read(from_, &answer, 1) != 1 || answer != what) {
    throw std::runtime_error(std::string("the other copy did not do ") + what);
  }
}

void OtherCopy::Paused(char what, int write, const std::function<void()>& meanwhile) {
  // The count travels as one digit, so `write` must be from 0 to 9; 0 means no pause.
  const char order[] = {kPause, static_cast<char>('0' + write), what};
  char answer = 0;
  if (::write(to_, order, sizeof order) != sizeof order || read(from_, &answer, 1) != 1) {
    throw std::runtime_error(std::string("the other copy did not begin ") + what);
  }
  if (answer != kPaused) {  // done before it came to that write
    if (answer != what) throw std::runtime_error(std::string("the other copy did not do ") + what);
    return meanwhile();
  }
  // A thread of its own gives the word, because `meanwhile` may have to wait for the save that is
  // being held, and then nothing after it on this thread would run.
  std::thread letGo([this] {
    std::this_thread::sleep_for(kHeld);
    if (::write(to_, &kGoOn, 1) != 1) std::_Exit(4);
  });
  meanwhile();
  letGo.join();
  if (read(from_, &answer, 1) != 1 || answer != what) {
    throw std::runtime_error(std::string("the other copy did not finish ") + what);
  }
}

void OtherCopy::Serve(const std::string& dataFolder, RuntimePlatform platform, int in, int out) {
  DesktopDevices machine(dataFolder, false, platform);
  machine.profile.resourceFolders = {PROJECT_ROOT "/resources"};
  FolderFileStore files(dataFolder);
  PausingDisk disk(files, in, out);
  {
    Run run;
    machine.Provide();
    // Comes after the machine's devices, so that the game saves through the pausing disk.
    Device<FileStore>::Provide(disk);
    run.Begin();
    CloudKeyValueStore::Init("App", "OnCloudChanged");
    ProgressData& progress = ProgressData::Instance();
    for (char what = 0; read(in, &what, 1) == 1 && what != kQuit;) {
      if (what == kPause) {
        char count = 0;
        if (read(in, &count, 1) != 1 || read(in, &what, 1) != 1) break;
        // `what` now holds the real order, and that is what gets echoed when it is done, not
        // kPause.
        disk.writesToPause = count - '0';
      }
      if (what == kNewGame) {
        progress.ResetAndSave();
      } else if (what == kTakeIn) {
        progress.TakeInStored();
      } else if (what != kStart) {
        // Capitals come before small letters in ASCII: 'C' is 67, below 97, so it means index 2,
        // flipped.
        const bool flipped = what < 'a';
        WinAsTheBoardDoes(what - (flipped ? 'A' : 'a'), flipped);
      }
      // A save with fewer writes than the count leaves some over, which would otherwise hold up a
      // later order.
      disk.writesToPause = 0;
      if (write(out, &what, 1) != 1) break;
    }
  }
  // Sent after `run` has been destroyed, so the destructor here waits for whatever that still
  // saves.
  if (write(out, &kQuit, 1) != 1) std::_Exit(1);
  // Skips the exit handlers and static destructors that the fork copied from the test process.
  std::_Exit(0);
}

}  // namespace tl
