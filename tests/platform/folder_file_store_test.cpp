/*
 * Checks how a store keeps named files in a data folder: what it reads, replaces, sets aside and
 * clears away, and what it refuses to touch. Each test gets a fresh temporary folder, puts files,
 * links or other things in it, calls the store, and then compares the folder's listing and the
 * files' contents with what should be left. WhyNotWritable turns the store's exception into text,
 * so that the reason can be compared too. A derived fixture adds a data folder whose file is a
 * link to one kept elsewhere. Tests that need a read-only folder mount one, and are skipped where
 * that is not permitted.
 */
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
    // mkdtemp writes the chosen name over the six X's in place, so it needs a string that can be
    // changed.
    std::string pattern = fs::temp_directory_path() / "players-folder-XXXXXX";
    folder = mkdtemp(pattern.data());
  }
  ~PlayersFolder() override { fs::remove_all(folder); }

  // The file's content is its own name, so a later read shows whether it was altered or which file
  // was moved.
  void Write(const std::string& name) const { std::ofstream(folder + "/" + name) << name; }

  /// What the store says when it tries the folder, if anything.
  static std::string WhyNotWritable(const std::string& folder) {
    // An empty answer means the folder can be written. Only runtime_error is caught, so an
    // exception of another kind fails the test.
    try {
      FolderFileStore(folder).CheckWritable("settings.json");
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }

  std::set<std::string> Listing(const std::string& of) const {
    std::set<std::string> names;
    // Names are taken from this one level, without following links, so a link that leads nowhere
    // is listed too.
    for (const auto& entry : fs::directory_iterator(of)) names.insert(entry.path().filename());
    return names;
  }
  std::set<std::string> Listing() const { return Listing(folder); }

  /// Mounts a folder read-only over itself, in a view of the file system that only this test
  /// sees; false where the test has not the right to make one.
  static bool MountReadOnly(const std::string& at) {
    // The new view starts with mounts that may be shared with the old one. Making them private,
    // all the way down, keeps the mounts below from spreading back.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return false;
    }
    // Two steps are needed: a plain bind ignores the read-only flag, which takes effect only when
    // the bind is remounted. The caller must unmount before the fixture's destructor, which could
    // not empty a read-only folder.
    EXPECT_EQ(mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr), 0);
    EXPECT_EQ(mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    return true;
  }

  std::string folder;
};

TEST_F(PlayersFolder, OnlyTheStoresOwnDraftsOfAFileAreClearedAsItIsFirstAskedFor) {
  // A draft is the file's name, then ".draft-" and exactly six letters or digits, so "backup" fits
  // as well as "q7Rx2B".
  const std::set<std::string> drafts = {"settings.json.draft-q7Rx2B", "settings.json.draft-backup"};
  // Near misses that must stay: "draft-q7Rx2B3" has seven characters after the dash, and
  // "settings.json.q7Rx2B" has six but lacks the draft mark.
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
  // A proper draft, but of another file, so it stays until cloud.json itself is asked for.
  Write("cloud.json.draft-q7Rx2B");

  auto kept = players;
  kept.insert({"settings.json.k9Pz3W", "settings.json.draft-m4Nb8V", "cloud.json.draft-q7Rx2B"});
  FolderFileStore store(folder);
  // There is no settings.json to read, yet asking for it is enough to clear its drafts.
  EXPECT_EQ(store.Read("settings.json"), std::nullopt);
  EXPECT_EQ(Listing(), kept);

  // A save and a check, once the drafts are gone, leave only the file.
  store.Replace("settings.json", "{}\n");
  store.CheckWritable("settings.json");
  kept.insert("settings.json");
  EXPECT_EQ(Listing(), kept);

  // Here the first call for the name is a save rather than a read, and it clears the old draft as
  // well.
  store.Replace("cloud.json", "{}\n");
  kept.erase("cloud.json.draft-q7Rx2B");
  kept.insert("cloud.json");
  EXPECT_EQ(Listing(), kept);
}

TEST_F(PlayersFolder, AFolderThatTakesNoFilesIsFoundOutAtOnceWithTheReason) {
  Write("notes.txt");
  // In turn: a file where the folder should be, a path that runs through a file, a folder that
  // /proc will not let be made, and one that exists there but takes no new files.
  const struct {
    std::string folder, reason;
  } kCases[] = {
      {folder + "/notes.txt", "the data folder " + folder + "/notes.txt is a file"},
      {folder + "/notes.txt/throughline", "Not a directory"},
      {"/proc/throughline", "No such file or directory"},
      {"/proc/self", "No such file or directory"},
  };
  for (const auto& each : kCases) {
    const std::string said = WhyNotWritable(each.folder);
    EXPECT_NE(said.find(each.folder), std::string::npos) << said;
    EXPECT_NE(said.find(each.reason), std::string::npos) << said;
    // No file of the game's is there: nothing is damaged, and nothing is set aside.
    EXPECT_EQ(FolderFileStore(each.folder).Read("settings.json"), std::nullopt) << each.folder;
  }
  EXPECT_EQ(Listing(), std::set<std::string>{"notes.txt"});
  EXPECT_EQ(ReadWholeFile(folder + "/notes.txt"), "notes.txt");

  // A folder that is merely missing is no failure: it is made, and the trial leaves no file in it.
  EXPECT_EQ(WhyNotWritable(folder + "/data"), "");
  EXPECT_TRUE(fs::is_empty(folder + "/data"));
}

TEST_F(PlayersFolder, WhatIsNotAPlainFileOfTheNameIsLeftAsItIsAndTakesNoSave) {
  Write("notes.txt");
  // Opening a pipe to read normally waits for a writer, so the read below must come back without
  // doing that. The two links differ in their target: one leads to a folder, the other to a name
  // that does not exist.
  const struct {
    std::string thing;
    std::function<void(const std::string& at)> make;
  } kCases[] = {
      {"a folder",
       [](const std::string& at) {
         fs::create_directory(at);
         std::ofstream(at + "/keep.txt") << "mine";
       }},
      {"a pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a link",
       [this](const std::string& at) {
         fs::create_directory(folder + "/photos");
         fs::create_symlink("photos", at);
       }},
      {"a link", [](const std::string& at) { fs::create_symlink("gone.json", at); }},
  };
  for (const auto& each : kCases) {
    const std::string at = folder + "/settings.json";
    each.make(at);
    const auto before = Listing();
    // symlink_status looks at the link itself. status would follow it, and could not show that a
    // link had been swapped for its target.
    const auto kind = fs::symlink_status(at).type();
    FolderFileStore store(folder);
    const std::string said = WhyNotWritable(folder);
    EXPECT_EQ(said, at + " is " + each.thing + ", left as it is");
    EXPECT_THROW(store.Replace("settings.json", "{}\n"), std::runtime_error) << each.thing;
    EXPECT_THROW(store.SetAside("settings.json"), std::runtime_error) << each.thing;
    EXPECT_EQ(store.Read("settings.json"), std::nullopt) << each.thing;

    EXPECT_EQ(Listing(), before) << each.thing;
    EXPECT_EQ(fs::symlink_status(at).type(), kind) << each.thing;
    EXPECT_EQ(ReadWholeFile(folder + "/notes.txt"), "notes.txt");
    // True only for the real folder. The link to photos has the type of a link, and there is no
    // keep.txt behind it.
    if (fs::is_directory(fs::symlink_status(at))) {
      EXPECT_EQ(ReadWholeFile(at + "/keep.txt"), "mine");
    }
    // Removes a link but not its target, so photos remains for the last case, whose listing is
    // taken after that.
    fs::remove_all(at);
  }
}

/// The player keeps the file in a folder of their own, and the data folder has a link to it, or a
/// link to a link to it.
class LinkedFile : public PlayersFolder {
 protected:
  LinkedFile() {
    fs::create_directories(data);
    fs::create_directories(mine);
    std::ofstream(file) << "old";
    std::ofstream(mine + "/notes.txt") << "mine";
  }

  void LinkThrough(bool chain) const {
    // With a chain, the link in the data folder leads to chain.json, and that leads to the file.
    if (chain) fs::create_symlink(file, folder + "/chain.json");
    fs::create_symlink(chain ? folder + "/chain.json" : file, link);
  }

  // The base class has already set the folder, and members are initialised in the order declared,
  // so data and mine must stand before the link and the file built from them.
  const std::string data = folder + "/data";
  const std::string mine = folder + "/mine";
  const std::string file = mine + "/settings.json";
  const std::string link = data + "/settings.json";
};

TEST_F(LinkedFile, ASaveReachesTheFileThatTheLinkNamesThroughItsOwnDraftAndTheLinkStays) {
  for (const bool chain : {false, true}) {
    LinkThrough(chain);
    // A draft that a killed save left beside the file.
    std::ofstream(file + ".draft-q7Rx2B") << "half";
    // Reads one step only: chain.json when there is a chain, the file itself otherwise.
    const fs::path named = fs::read_symlink(link);
    FolderFileStore store(data);
    EXPECT_EQ(store.Read("settings.json"), "old") << chain;
    EXPECT_EQ(WhyNotWritable(data), "") << chain;

    store.Replace("settings.json", "new");
    // Read by its real path, because a save that put a new file in place of the link would leave
    // this one old.
    EXPECT_EQ(ReadWholeFile(file), "new") << chain;
    EXPECT_EQ(store.Read("settings.json"), "new") << chain;
    EXPECT_TRUE(fs::is_symlink(link)) << chain;
    EXPECT_EQ(fs::read_symlink(link), named) << chain;
    // The stale draft is gone, and neither folder holds a new one.
    EXPECT_EQ(Listing(mine), (std::set<std::string>{"notes.txt", "settings.json"})) << chain;
    EXPECT_EQ(Listing(data), std::set<std::string>{"settings.json"}) << chain;

    fs::remove(link);
    // Without a chain there is no such link, and remove then returns false rather than throwing.
    fs::remove(folder + "/chain.json");
    std::ofstream(file) << "old";
  }
}

TEST_F(LinkedFile, AFolderOfTheFileThatTakesNoSavesIsFoundOutAndTheFileStaysWhole) {
  LinkThrough(true);
  if (!MountReadOnly(mine)) GTEST_SKIP() << "cannot make a view of the file system of its own here";
  // The data folder itself can be written. The message names the file at the end of both links,
  // since that is where the save would fail.
  EXPECT_EQ(WhyNotWritable(data), file + ": Read-only file system");
  FolderFileStore store(data);
  EXPECT_THROW(store.Replace("settings.json", "new"), std::runtime_error);
  // Must precede the end of the test, so that the folder can be removed.
  umount2(mine.c_str(), MNT_DETACH);
  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_EQ(Listing(mine), (std::set<std::string>{"notes.txt", "settings.json"}));
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(LinkedFile, ADamagedFileIsCopiedAsideBesideItAndTheNextSaveReplacesIt) {
  LinkThrough(false);
  // With this name taken, the copy has to go to the next one, ".damaged2", and leave the older
  // copy alone.
  std::ofstream(file + ".damaged") << "an older one";
  FolderFileStore store(data);
  EXPECT_EQ(store.SetAside("settings.json"), file + ".damaged2");
  EXPECT_EQ(ReadWholeFile(file + ".damaged2"), "old");
  EXPECT_EQ(ReadWholeFile(file + ".damaged"), "an older one");
  EXPECT_TRUE(fs::is_symlink(link));
  // Behind a link the damaged file is copied, whereas a plain file in the data folder is moved.
  EXPECT_EQ(store.Read("settings.json"), "old") << "the file stays for the next save";

  store.Replace("settings.json", "new");
  EXPECT_EQ(store.Read("settings.json"), "new");
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(PlayersFolder, AFileIsSetAsideOnlyWhereNothingIsNotEvenALinkThatLeadsNowhere) {
  Write("settings.json");
  // A check that follows links would call this name free, and writing to it would create "gone".
  fs::create_symlink("gone", folder + "/settings.json.damaged");
  EXPECT_EQ(FolderFileStore(folder).SetAside("settings.json"), folder + "/settings.json.damaged2");
  // settings.json is no longer listed, so it was moved and not copied.
  EXPECT_EQ(Listing(), (std::set<std::string>{"settings.json.damaged", "settings.json.damaged2"}));
  EXPECT_TRUE(fs::is_symlink(folder + "/settings.json.damaged"));
  EXPECT_FALSE(fs::exists(folder + "/gone"));
  EXPECT_EQ(ReadWholeFile(folder + "/settings.json.damaged2"), "settings.json");
}

TEST_F(PlayersFolder, AReadOnlyFolderIsFoundOutAtOnce) {
  Write("notes.txt");
  if (!MountReadOnly(folder)) {
    GTEST_SKIP() << "cannot make a view of the file system of its own here";
  }
  EXPECT_EQ(WhyNotWritable(folder), folder + "/settings.json: Read-only file system");
  umount2(folder.c_str(), MNT_DETACH);
  EXPECT_EQ(Listing(), std::set<std::string>{"notes.txt"});
}

}  // namespace
}  // namespace tl
