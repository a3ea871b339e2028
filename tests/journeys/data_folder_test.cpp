// The data folder is the player's choice: a folder of their own, or one that takes no saves.

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/resource_file.h"
#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "framework/windows/modal_popup.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

/// Like the program, each start makes its own file store over the folder.
class DataFolder : public Player {
 protected:
  void ProvideDevices() override {
    Player::ProvideDevices();
    Device<FileStore>::Provide(store_.emplace(dataFolder));
  }

  /// What the folder holds: each file with its contents, and each folder as "/".
  std::map<std::string, std::string> Listing() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
      const std::string name = entry.path().filename();
      found[name] = entry.is_directory() ? "/" : ReadWholeFile(entry.path()).value();
    }
    return found;
  }

  /// What the message popup says to the player about their progress.
  std::string ShownMessage() {
    Step();
    const Ref<GameObject> shown = GameObject::Find("ProgressNotKept");
    return ModalPopup::IsShowing() && shown ? shown->GetComponent<Text>()->text : "";
  }

  std::string dataFolder = folder + "/data";

 private:
  std::optional<FolderFileStore> store_;
};

TEST_F(DataFolder, ThePlayersOwnFilesOutlastTwoStartsAndTheSaves) {
  const std::map<std::string, std::string> players = {
      {"notes.backup", "shopping"},     {"music.sqlite", "songs"},
      {"app.config", "dark=1"},         {"report.pdf.Ab12Cd", "%PDF"},
      {"photos.backup", "/"},           {"settings.json.backup", "{\"Language\":1003}\n"},
      {"settings.json.Backup", "{}\n"}, {"settings.json.202401", "{}\n"},
      {"settings.json.q7Rx2B", "{}\n"}};
  // What a save cut short by a kill leaves: a draft of the game's own file.
  const std::vector<std::string> drafts = {"settings.json.draft-q7Rx2B"};
  fs::create_directories(dataFolder);
  for (const auto& [name, contents] : players) {
    if (contents == "/") {
      fs::create_directory(dataFolder + "/" + name);
    } else {
      std::ofstream(dataFolder + "/" + name) << contents;
    }
  }
  for (const std::string& name : drafts) std::ofstream(dataFolder + "/" + name) << "{\"Unl";

  Launch();
  NewGame();
  Solve();
  Launch();

  auto found = Listing();
  ASSERT_TRUE(found.contains("settings.json"));
  EXPECT_NE(found.extract("settings.json").mapped().find(R"(\"unlocked\":1)"), std::string::npos);
  EXPECT_EQ(found, players);
}

TEST_F(DataFolder, AFolderThatTakesNoSavesIsToldOnceAtTheStartAndPlayGoesOn) {
  // Given a file for a folder, the game must not touch it either.
  dataFolder = folder + "/notes.txt";
  std::ofstream(dataFolder) << "my notes";
  profile.systemLanguage = SystemLanguage::German;

  Launch();
  EXPECT_EQ(ShownMessage(),
            "Dein Fortschritt kann auf diesem Gerät nicht gespeichert werden und geht verloren.");
  const std::string said = TakeErrors();
  EXPECT_NE(said.find(dataFolder), std::string::npos) << said;
  EXPECT_NE(said.find("is a file"), std::string::npos) << said;

  Tap("Acknowledge");
  EXPECT_EQ(ShownMessage(), "");
  NewGame();
  Solve();
  Next();
  EXPECT_EQ(Level(), 1);
  EXPECT_FALSE(ModalPopup::IsShowing()) << "each failed save told the player again";
  EXPECT_EQ(TakeErrors(), "Not saved: the data folder " + dataFolder + " is a file\n")
      << "not said once, or not as it is";

  Launch();
  EXPECT_NE(ShownMessage(), "") << "the next run did not tell the player";
  run.reset();
  TakeErrors();
  EXPECT_EQ(ReadWholeFile(dataFolder), "my notes");
}

TEST_F(DataFolder, AFolderOfASavedFilesNameIsLeftWhereItIsAndTheNoSavesAreToldOnce) {
  const struct {
    RuntimePlatform platform;
    std::string file;
  } kCases[] = {{RuntimePlatform::Desktop, "settings.json"},
                {RuntimePlatform::IPhonePlayer, "cloud.json"}};
  for (const auto& each : kCases) {
    dataFolder = folder + "/" + each.file;
    const std::string at = dataFolder + "/" + each.file;
    fs::create_directories(at);
    std::ofstream(at + "/keep.txt") << "mine";
    profile.platform = each.platform;

    Launch();
    EXPECT_NE(ShownMessage(), "") << each.file;
    const std::string said = TakeErrors();
    EXPECT_NE(said.find(at + " is a folder"), std::string::npos) << said;
    EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
    Tap("Acknowledge");
    NewGame();
    Solve();
    Next();
    EXPECT_FALSE(ModalPopup::IsShowing()) << each.file;
    run.reset();
    TakeErrors();

    EXPECT_EQ(Listing(), (std::map<std::string, std::string>{{each.file, "/"}}));
    EXPECT_EQ(ReadWholeFile(at + "/keep.txt"), "mine");
  }
}

}  // namespace
}  // namespace tl
