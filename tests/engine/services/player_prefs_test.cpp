/*
 * Checks how preferences travel between memory and the settings file, above all when a save meets
 * a damaged file, a lack of space or another running copy of the game. Tests set values, alter the
 * file behind the store's back, save or relaunch, and then compare the exact file text. Changes
 * that have not reached the disk stay pending, and a later save or the end of the run writes them.
 */
#include "engine/services/player_prefs.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/assets/resource_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"

namespace tl {
namespace {

class PlayerPrefsTest : public EngineTest {
 protected:
  // Absence gets a text of its own, so that it cannot be mistaken for an empty file.
  std::string OnDisk() { return fileStore.Read(PlayerPrefs::kFile).value_or("no file"); }
  // Counts every entry in the store's folder, so a leftover temporary file would show up as well.
  auto FileCount() {
    return std::distance(std::filesystem::directory_iterator(fileStore.PathOf("")), {});
  }
};

TEST_F(PlayerPrefsTest, ValuesOutliveTheRunAndKeepTheirKind) {
  // The region's decimal comma must not find its way into the stored number, or 0.1 would not read
  // back.
  profile.decimalMark = ',';
  PlayerPrefs::SetString("name", "\"渡\"\n");
  PlayerPrefs::SetString("digits", "7");
  PlayerPrefs::SetInt("count", -3);
  PlayerPrefs::SetFloat("share", 0.1f);
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::Save();
  // This comes after the save, so it lasts only because Relaunch writes what is pending when the
  // run ends.
  PlayerPrefs::DeleteKey("gone");
  Relaunch();

  EXPECT_EQ(PlayerPrefs::GetString("name"), "\"渡\"\n");
  EXPECT_EQ(PlayerPrefs::GetInt("count"), -3);
  EXPECT_EQ(PlayerPrefs::GetFloat("share"), 0.1f);
  // A value of another kind is treated as missing: the text "7" is not converted, and the default
  // 9 is returned.
  EXPECT_EQ(PlayerPrefs::GetInt("digits", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsTest, LosingFocusSaves) {
  PlayerPrefs::SetInt("a", 1);
  Step();
  // A frame alone writes nothing; pausing the run does, at once.
  EXPECT_EQ(OnDisk(), "no file");
  run->SetPaused(true);
  EXPECT_EQ(OnDisk(), "{\"a\":1}\n");
}

TEST_F(PlayerPrefsTest, EveryDamagedFileIsKept) {
  // The three kinds of damage are a text cut short, valid JSON that is not an object, and an empty
  // file. Each takes the next free suffix, so no earlier copy is overwritten.
  const std::pair<std::string, std::string> kCases[] = {
      {"{\"a\":", ".damaged"}, {"[1]", ".damaged2"}, {"", ".damaged3"}};
  for (const auto& [damage, suffix] : kCases) {
    Relaunch();
    fileStore.Replace(PlayerPrefs::kFile, damage);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    EXPECT_NE(TakeErrors().find("settings.json is damaged"), std::string::npos);
    EXPECT_EQ(fileStore.Read(PlayerPrefs::kFile + suffix), damage);
    EXPECT_EQ(OnDisk(), "{\"b\":2}\n");
  }
}

TEST_F(PlayerPrefsTest, ADamagedFileThatALinkNamesIsCopiedAsideOnceAndTheSaveGoesThrough) {
  namespace fs = std::filesystem;
  // The real file lies outside the store's folder, which holds only a link to it. The copy has to
  // appear beside the real file, and the link has to survive the save.
  const std::string mine = folder + "/mine", file = mine + "/settings.json";
  fs::create_directories(mine);
  std::ofstream(file) << "{\"a\":";
  fs::create_directories(fileStore.PathOf(""));
  fs::create_symlink(file, fileStore.PathOf(PlayerPrefs::kFile));
  Relaunch();
  PlayerPrefs::SetInt("b", 2);
  Wait(2);  // the store looks at the file four times
  EXPECT_TRUE(PlayerPrefs::Save());

  EXPECT_NE(TakeErrors().find("it is kept as " + file + ".damaged\n"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(file), "{\"b\":2}\n");
  EXPECT_TRUE(fs::is_symlink(fileStore.PathOf(PlayerPrefs::kFile)));
  // The two entries are the settings file and a single damaged copy.
  EXPECT_EQ(std::distance(fs::directory_iterator(mine), {}), 2) << "copied aside more than once";
}

TEST_F(PlayerPrefsTest, FullDiskLeavesTheOldFileWholeAndTheNextSaveMakesUpForIt) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetString("b", std::string(100, 'x'));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Twenty bytes have room for the first save but not for the hundred characters of b. Only the
  // soft limit is lowered, since a process without privileges could not raise the hard one again.
  const rlimit tight{20, limit.rlim_max};
  // By default this signal ends the process; when it is ignored, the write just fails with an
  // error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  PlayerPrefs::Save();
  // The limit holds for the whole process, so it is put back before anything else has to write.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_NE(TakeErrors().find("settings.json"), std::string::npos);
  EXPECT_EQ(OnDisk(), "{\"a\":1}\n");
  // The failed attempt leaves no half-written file beside the old one.
  EXPECT_EQ(FileCount(), 1);
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetString("b").size(), 100u);
}

TEST_F(PlayerPrefsTest, SavingKeepsWhatAnotherCopyOfTheGameWrote) {
  PlayerPrefs::SetInt("mine", 1);
  fileStore.Replace(PlayerPrefs::kFile, R"({"mine":5,"theirs":2})");
  PlayerPrefs::Save();
  // Only keys set in this run replace those in the file: "mine" becomes 1 instead of 5, while
  // "theirs" is carried over.
  EXPECT_EQ(OnDisk(), "{\"mine\":1,\"theirs\":2}\n");
}

TEST_F(PlayerPrefsTest, AJoinIsMadeAfreshAtEachWriteFromWhatTheFileHoldsUntilOneKeepsIt) {
  int kept = 0;
  // The first function gets the stored text at every attempt to write, and the second is called
  // once a write has succeeded. The joined text must therefore not be worked out early: the file
  // changes from "theirs " to "theirs later " between the two attempts.
  PlayerPrefs::JoinString(
      "wins",
      [](const std::optional<std::string>& stored) { return stored.value_or("") + "mine "; },
      [&kept] { ++kept; });
  fileStore.Replace(PlayerPrefs::kFile, R"({"wins":"theirs "})");
  {
    // Writing fails while this object lives, so the block must end before the retry.
    FullDisk full;
    EXPECT_FALSE(PlayerPrefs::Save());
  }
  EXPECT_NE(TakeErrors().find("Not saved"), std::string::npos);
  PlayerPrefs::TakeInOutsideChanges();
  EXPECT_EQ(PlayerPrefs::GetString("wins"), "theirs ") << "a failed save hides what is stored";

  fileStore.Replace(PlayerPrefs::kFile, R"({"wins":"theirs later "})");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(OnDisk(), "{\"wins\":\"theirs later mine \"}\n");
  // The join is used up by the save before, so this one neither appends "mine " again nor raises
  // the count.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(kept, 1);
}

TEST_F(PlayerPrefsTest, ASaveWaitsAMomentAtMostForAnotherCopysAndTheNextSaveMakesUpForIt) {
  PlayerPrefs::SetInt("a", 1);
  {
    // Holding the lock stands for another copy in the middle of its save. It is released at the
    // end of the block, and the same value then goes through.
    const auto otherCopySaving = fileStore.LockFor(PlayerPrefs::kFile);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlayerPrefs::Save());
    // The bound is generous on purpose: it tells a short wait from an endless one without
    // measuring its length.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    EXPECT_NE(TakeErrors().find("another copy of the game is saving"), std::string::npos);
    EXPECT_EQ(OnDisk(), "no file");
  }
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(OnDisk(), "{\"a\":1}\n");
}

}  // namespace
}  // namespace tl
