#include "platform/desktop/folder_file_store.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "engine/assets/resource_file.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

/// A folder of the player's own, removed after the test.
class PlayersFolder : public testing::Test {
 protected:
  PlayersFolder() {
    std::string pattern = fs::temp_directory_path() / "players-folder-XXXXXX";
    folder = mkdtemp(pattern.data());
  }
  ~PlayersFolder() override { fs::remove_all(folder); }

  void Write(const std::string& name) const { std::ofstream(folder + "/" + name) << name; }

  /// What the store says when it tries the folder, if anything.
  static std::string WhyNotWritable(const std::string& folder) {
    try {
      FolderFileStore(folder).CheckWritable("settings.json");
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  std::set<std::string> Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }

  std::string folder;
};

TEST_F(PlayersFolder, OnlyTheStoresOwnDraftsOfAFileAreClearedAsItIsFirstAskedFor) {
  const std::set<std::string> drafts = {"settings.json.draft-q7Rx2B", "settings.json.draft-backup"};
  const std::set<std::string> players = {
      "notes.backup",          "report.pdf.Ab12Cd",           "settings.json.backup",
      "settings.json.Backup",  "settings.json.BACKUP",        "settings.json.202401",
      "settings.json.q7Rx2B3", "settings.json.draft-q7Rx2B3", "xsettings.json.q7Rx2B",
      "settings.json.q7-x2B",  "settings.jsonXq7Rx2B",        "settings.json.q7Rx2B"};
  for (const std::string& name : drafts) Write(name);
  for (const std::string& name : players) Write(name);
  // What the store never makes: a folder, and a link to one of the player's files.
  fs::create_directory(folder + "/settings.json.k9Pz3W");
  fs::create_symlink("notes.backup", folder + "/settings.json.draft-m4Nb8V");
  Write("cloud.json.draft-q7Rx2B");

  auto kept = players;
  kept.insert({"settings.json.k9Pz3W", "settings.json.draft-m4Nb8V", "cloud.json.draft-q7Rx2B"});
  FolderFileStore store(folder);
  EXPECT_EQ(store.Read("settings.json"), std::nullopt);
  EXPECT_EQ(Listing(), kept);

  // A save and a check, once the drafts are gone, leave only the file.
  store.Replace("settings.json", "{}\n");
  store.CheckWritable("settings.json");
  kept.insert("settings.json");
  EXPECT_EQ(Listing(), kept);

  store.Replace("cloud.json", "{}\n");
  kept.erase("cloud.json.draft-q7Rx2B");
  kept.insert("cloud.json");
  EXPECT_EQ(Listing(), kept);
}

TEST_F(PlayersFolder, AFolderThatTakesNoFilesIsFoundOutAtOnceWithTheReason) {
  Write("notes.txt");
  const struct {
    std::string folder, reason;
  } kCases[] = {
      {folder + "/notes.txt", "Not a directory"},
      {folder + "/notes.txt/throughline", "Not a directory"},
      {"/proc/throughline", "No such file or directory"},
      {"/proc/self", "No such file or directory"},
  };
  for (const auto& each : kCases) {
    const std::string said = WhyNotWritable(each.folder);
    EXPECT_NE(said.find(each.folder), std::string::npos) << said;
    EXPECT_NE(said.find(each.reason), std::string::npos) << said;
  }
  EXPECT_EQ(Listing(), std::set<std::string>{"notes.txt"});
  EXPECT_EQ(ReadWholeFile(folder + "/notes.txt"), "notes.txt");

  EXPECT_EQ(WhyNotWritable(folder + "/data"), "");
  EXPECT_TRUE(fs::is_empty(folder + "/data"));
}

TEST_F(PlayersFolder, WhatIsNotAPlainFileOfTheNameIsLeftAsItIsAndTakesNoSave) {
  Write("notes.txt");
  const struct {
    std::string thing;
    std::function<void(const std::string& at)> make;
    std::optional<std::string> read;
  } kCases[] = {
      {"a folder",
       [](const std::string& at) {
         fs::create_directory(at);
         std::ofstream(at + "/keep.txt") << "mine";
       },
       std::nullopt},
      {"a pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       std::nullopt},
      {"a link", [](const std::string& at) { fs::create_symlink("notes.txt", at); }, "notes.txt"},
      {"a link", [](const std::string& at) { fs::create_symlink("gone.json", at); }, std::nullopt},
  };
  for (const auto& each : kCases) {
    const std::string at = folder + "/settings.json";
    each.make(at);
    const auto before = Listing();
    const auto kind = fs::symlink_status(at).type();
    FolderFileStore store(folder);
    const std::string said = WhyNotWritable(folder);
    EXPECT_EQ(said, at + " is " + each.thing + ", left as it is");
    EXPECT_THROW(store.Replace("settings.json", "{}\n"), std::runtime_error) << each.thing;
    EXPECT_THROW(store.SetAside("settings.json"), std::runtime_error) << each.thing;
    EXPECT_EQ(store.Read("settings.json"), each.read) << each.thing;

    EXPECT_EQ(Listing(), before) << each.thing;
    EXPECT_EQ(fs::symlink_status(at).type(), kind) << each.thing;
    EXPECT_EQ(ReadWholeFile(folder + "/notes.txt"), "notes.txt");
    if (fs::is_directory(fs::symlink_status(at))) {
      EXPECT_EQ(ReadWholeFile(at + "/keep.txt"), "mine");
    }
    fs::remove_all(at);
  }
}

TEST_F(PlayersFolder, AFileIsSetAsideOnlyWhereNothingIsNotEvenALinkThatLeadsNowhere) {
  Write("settings.json");
  fs::create_symlink("gone", folder + "/settings.json.damaged");
  EXPECT_EQ(FolderFileStore(folder).SetAside("settings.json"), folder + "/settings.json.damaged2");
  EXPECT_EQ(Listing(), (std::set<std::string>{"settings.json.damaged", "settings.json.damaged2"}));
  EXPECT_TRUE(fs::is_symlink(folder + "/settings.json.damaged"));
  EXPECT_FALSE(fs::exists(folder + "/gone"));
  EXPECT_EQ(ReadWholeFile(folder + "/settings.json.damaged2"), "settings.json");
}

TEST_F(PlayersFolder, AReadOnlyFolderIsFoundOutAtOnce) {
  // Mounted read-only over itself, in a view of the file system that only this test sees: that
  // takes the right to mount.
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "cannot make a view of the file system of its own here";
  }
  Write("notes.txt");
  ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0);
  ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
  EXPECT_EQ(WhyNotWritable(folder), folder + "/settings.json: Read-only file system");
  umount2(folder.c_str(), MNT_DETACH);
  EXPECT_EQ(Listing(), std::set<std::string>{"notes.txt"});
}

}  // namespace
}  // namespace tl
