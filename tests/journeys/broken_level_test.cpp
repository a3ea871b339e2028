// Content that is not what it should be: the player is told, and loses nothing.

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/text/text_tables.h"
#include "framework/windows/window_manager.h"
#include "game/board/level_controller.h"
#include "game/board/level_file_loader.h"
#include "game/board/progress_data.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

/// One fault in the shipped second level, and the error that names it.
struct Spoilt {
  const char* shipped;
  const char* spoilt;
  const char* error;
};
constexpr Spoilt kStrayLetter{"9,9,1,1,1,16", "9,9,x,1,1,16",
                              "cannot load levels/lvl02.txt: line 3, cell 9: 'x' is no number"};
constexpr Spoilt kSpoilt[] = {
    kStrayLetter,
    {"0,0,0,0,0\n", "0,0,0,0,0,0\n", "cannot load levels/lvl02.txt: line 5 has 17 cells, not 16"},
    {"2,2,2,0,0,0,-1", "2,2,2,17,0,0,-1",
     "cannot load levels/lvl02.txt: card 17 has no picture in cards/lvl02"},
};

std::string ShippedLevel(int number) {
  return ReadWholeFile(fmt::format(PROJECT_ROOT "/resources/levels/lvl{:02}.txt", number)).value();
}

class BrokenLevel : public Player {
 protected:
  void SetUp() override { Launch(); }

  void SpoilTheSecondLevel(const Spoilt& fault) {
    WriteResource("levels/lvl02.txt", ReplaceAll(ShippedLevel(2), fault.shipped, fault.spoilt));
    Launch();
  }

  /// The message is on top, in the player's language, over no half board.
  void ExpectTheMessage() {
    WaitUntil([this] { return CanTap("Acknowledge"); }, "the message");
    const Ref<GameObject> message = GameObject::Find("LevelBroken");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetComponent<Text>()->text,
              TextTables::GetTextById(TextId::MessageLevelBroken));
    EXPECT_FALSE(LevelController::Current()->Grid()->Cells());
    EXPECT_FALSE(LevelController::FindCard(1));
  }

  /// Its button leads to the main page, and leaves no board behind.
  void AcknowledgeTheMessage() {
    Tap("Acknowledge");
    WaitUntil([this] { return CanTap("NewGame"); }, "the menu");
    EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::MainPage);
    EXPECT_TRUE(FindObjectsOfType<LevelController>().empty());
    EXPECT_TRUE(FindObjectsOfType<Card>().empty());
  }
};

TEST_F(BrokenLevel, ANextBoardThatCannotBeOpenedSaysSoAndLeadsBackToTheMenu) {
  for (const Spoilt& fault : kSpoilt) {
    SCOPED_TRACE(fault.error);
    SpoilTheSecondLevel(fault);
    NewGame();
    Solve();
    Tap("Next");
    ExpectTheMessage();
    // The player may answer while the boards slide, or after.
    if (&fault == &kSpoilt[0]) {
      EXPECT_FALSE(LevelFlowManager::Instance()->IsReady());
    } else {
      Wait(2.5);
    }
    AcknowledgeTheMessage();
    EXPECT_EQ(TakeErrors(), std::string(fault.error) + "\n") << "logged once";
    EXPECT_TRUE(ProgressData::Instance().IsSolved(0));
    EXPECT_TRUE(ProgressData::Instance().IsUnlocked(1));
  }
}

TEST_F(BrokenLevel, ABoardChosenInTheLevelSelectThatCannotBeOpenedSaysSoToo) {
  SpoilTheSecondLevel(kStrayLetter);
  Unlock(1);
  Tap("Levels");
  WaitUntil([this] { return CanTap("Play"); }, "the level select");
  if (Level() != 1) Tap("NextPage");
  Wait(0.5);
  ASSERT_EQ(Level(), 1);
  Tap("Play");
  ExpectTheMessage();
  AcknowledgeTheMessage();
  EXPECT_EQ(TakeErrors(), std::string(kStrayLetter.error) + "\n");
  OpenLevel(0);
  EXPECT_EQ(Level(), 0);
}

TEST_F(BrokenLevel, ASavedBoardThatNoLongerFitsItsLevelLeavesNothingOfItselfBehind) {
  NewGame();
  Solve();
  TapCard(2);
  Next();
  ASSERT_EQ(
      std::ranges::count(ProgressData::Instance().GetRecord(0).cardStates, CardVisual::kFlipped),
      1);

  // The obstacle at the right end of the fourth line is taken out of the level.
  const std::string level = ShippedLevel(1);
  const std::string changed = ReplaceAll(level, "11,11,11,-1\n0", "11,11,11,0\n0");
  ASSERT_NE(changed, level);
  WriteResource("levels/lvl01.txt", changed);
  Launch();
  OpenLevel(0);
  EXPECT_EQ(Cells(), LevelFileLoader::ParseCells(changed));
  for (const int id : {1, 2}) {
    EXPECT_EQ(Picture(id)->flipState, CardVisual::kFront) << id;
    EXPECT_EQ(Picture(id)->transform->LocalEulerAngles(), Vector3::kZero) << id;
  }
  Wait(1.5);
  EXPECT_FALSE(IsSolved());
  EXPECT_EQ(TakeErrors(), "");
}

}  // namespace
}  // namespace tl
