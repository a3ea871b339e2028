// What a quick player can do while something else is still under way.

#include "framework/app/app_manager.h"
#include "framework/input/drag_handler_base.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

// Each test starts on the first board of a new game, ready for input.
class Race : public Player {
 protected:
  void SetUp() override {
    Launch();
    NewGame();
  }

  static Vector2 Way(Vector2 cells) { return PointAt(cells) - PointAt({0, 0}); }
  static Vector3 PlaceOf(int id) {
    return LevelController::FindCard(id)->transform->LocalPosition();
  }
};

TEST_F(Race, ACardHeldAllThroughTheWinEndsOnTheCellsThatWereSaved) {
  DragCard(1, "U");
  const Vector2 held = PointOnCard(1);
  // Just over half a cell, so that the drop carries card 2 the rest of the way. That landing wins
  // the level, and it leaves time to take hold of card 1 first.
  Drag(PointOnCard(2), PointOnCard(2) + Way({0, -0.52f}), 2);
  Press(held);
  ASSERT_FALSE(IsSolved());
  MoveTo(held + Way({0, -0.3f}));
  WaitUntil([] { return IsSolved(); }, "the win");
  // Pulls on after the win; card 1 must still end on the cell that was saved.
  MoveTo(held + Way({0, -2}));
  Wait(2);
  Release();

  EXPECT_EQ(PlaceOf(1), Vector3(0, 1, 0));
  EXPECT_EQ(ProgressData::Instance().SavedGrid(0), Cells());
  EXPECT_FALSE(*DragHandlerBase::Current);
}

TEST_F(Race, APressOnASlidingBoardPicksNothingUpEvenWhenHeldPastTheSlide) {
  Solve();
  Tap("Next");
  Wait(1.5);
  const Vector2 point = PointOnCard(1);
  Press(point);
  // Shows that the press did reach the picture, so the missing highlight below means that the
  // board refused it.
  ASSERT_EQ(*DragHandlerBase::Current, Picture(1)->gameObject);
  WaitForBoard();
  MoveTo(point + Way({0.3f, 0.3f}));
  EXPECT_FALSE(LevelController::FindCard(1)->IsHighlighted());
  Release();
  EXPECT_FALSE(*DragHandlerBase::Current);
}

TEST_F(Race, AReopenedBoardIsWonAgainBeforeItCanBeTouched) {
  Solve();
  GoHome();
  OpenLevel(0);
  // No wait comes before this: the board must be won by the time OpenLevel returns.
  EXPECT_TRUE(IsSolved());
}

TEST_F(Race, AFlipCutShortIsKeptByGoingOnAndHoldsUpNoOther) {
  Solve();
  Tap(PointOnCard(1));
  Next();
  Previous();
  Wait(1);
  EXPECT_EQ(Picture(1)->flipState, CardVisual::kFlipped);

  // The restart cuts this flip short. If it still counted as running, card 1 could not turn
  // afterwards.
  Tap(PointOnCard(2));
  Restart();
  Solve();
  TapCard(1);
  EXPECT_EQ(Picture(1)->flipState, CardVisual::kFlipped);
  EXPECT_EQ(Picture(2)->flipState, CardVisual::kFront);
}

TEST_F(Race, ARestartChosenInAnyFrameOfASlideRestartsTheBoardThatArrives) {
  const CellArray unsolved = Cells();
  Solve();
  Next();
  // Before the new board has loaded, as it arrives, and around the end of the slide.
  for (const int frames : {0, 1, 2, 60, 119, 120, 121, 122}) {
    Tap("Menu");
    WaitUntil([this] { return CanTap("Restart"); }, "the menu");
    Wait(0.5);
    // The place is noted while the menu stands open, because the tap comes a chosen number of
    // frames after the level has begun to change.
    const Vector2 restart = ScreenPointOf(Tappable("Restart"));
    // Called directly, since the open menu covers the button.
    LevelController::Current()->PreviousLevel();
    Step(frames);
    Tap(restart);
    WaitForBoard();
    Wait(1.5);  // a solved board would have been won again by now
    EXPECT_EQ(Cells(), unsolved) << frames;
    EXPECT_FALSE(IsSolved()) << frames;
    EXPECT_EQ(FindObjectsOfType<LevelController>().size(), 1u) << frames;
    // Back to level 1, so that the next round again slides towards the solved level 0.
    Next();
  }
}

TEST_F(Race, GoingHomeInAnyFrameOfAChangeLeavesNoBoardAndTheFlowReady) {
  Solve();
  GoHome();
  // Before the new board has loaded, as it arrives, and around the end of the slide.
  for (const int frames : {0, 1, 2, 119, 120, 121, 122, 123}) {
    Continue();
    LevelController::Current()->PreviousLevel();
    Step(frames);
    // Called directly, because opening the menu would take frames of its own and blur the count.
    AppManager::Instance()->ReturnToMainPage();
    Step(3);
    EXPECT_FALSE(FindObjectOfType<LevelController>()) << frames;
    EXPECT_TRUE(LevelFlowManager::Instance()->IsReady()) << frames;
  }
}

}  // namespace
}  // namespace tl
