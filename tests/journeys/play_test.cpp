/*
 * Plays whole stretches of the game by pointer and checks what the scene, the board and the saved
 * progress show afterwards. Journey launches before each test, so a test begins on the main page
 * and reaches a board through NewGame, Continue or Unlock. The inherited helpers wait until the
 * game has settled; where a test needs to act in the middle of a slide or a flip, it uses a plain
 * Tap, which returns after a few frames.
 */
#include "engine/core/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/text_mesh_pro.h"
#include "framework/input/drag_handler_base.h"
#include "framework/windows/window_manager.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/board/year_label.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"
#include "tests/journeys/player.h"
#include "tests/support/text_margin.h"

namespace tl {
namespace {

class Journey : public Player {
 protected:
  void SetUp() override { Launch(); }

  static std::string Year() {
    return GameObject::Find("Year")->GetComponent<YearLabel>()->texts[0]->text;
  }
  static Ref<Transform> HandHolder() { return GameObject::Find("Hand")->transform->Parent(); }
  static std::vector<Vector3> Line(const char* name) {
    return GameObject::Find(name)->GetComponent<LineRenderer>()->positions;
  }
  static std::size_t BoardCount() { return FindObjectsOfType<LevelController>().size(); }

  /// Where the guide's fingertip presses and where it lets go, on the screen. Over a loop it glides
  /// from the one to the other and jumps back.
  std::pair<Vector2, Vector2> GuideDrag() {
    // Samples the fingertip for 150 frames, which must span a jump back. The jump is the longest
    // move between two neighbouring frames, so the frame after it is the press, and the sample
    // farthest from there is the release.
    const auto hand = GameObject::Find("Guide")->GetComponent<SkeletonAnimation>();
    std::vector<Vector2> tip;
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      const Matrix4x4 place = hand->SkeletonToWorld() * hand->GetSkeleton()->BoneToSkeleton("root");
      tip.push_back(PointAt(place.Translation().XY()));
    }
    // Starts at 1 because each sample is compared with the one before it.
    std::size_t press = 1;
    for (std::size_t i = 1; i < tip.size(); ++i) {
      if (Distance(tip[i], tip[i - 1]) > Distance(tip[press], tip[press - 1])) press = i;
    }
    const Vector2 from = tip[press];
    return {from, *std::ranges::max_element(tip, {}, [&](Vector2 p) { return Distance(p, from); })};
  }
};

TEST_F(Journey, FromANewGameThroughEveryLevelToTheEnding) {
  NewGame();
  for (int level = 0; level < ProgressData::levelCount; ++level) {
    ASSERT_EQ(Level(), level);
    // Level 0 shows 1976 and level 29 shows 2034; level 30 has the decorated form of 2036.
    EXPECT_EQ(Year(), level < 30 ? std::to_string(1976 + 2 * level) : "·\u202f2036\u202f·");
    EXPECT_TRUE(FitsWithAMargin(*GameObject::Find("Year")->GetComponent<YearLabel>()->texts[0]));
    EXPECT_FALSE(CanTap("Next"));
    Solve();
    if (level < 30) Next();
  }
  EXPECT_EQ(SceneManager::SceneCount(), 1);

  // A plain Tap, since Next() would wait for a board and the last level leads to the story
  // instead.
  Tap("Next");
  WaitUntil([] { return WindowManager::CurrentPageId() == WindowId::StoryPage; }, "the story");
  // Taps through the story, one tap a second, until the main page can be used. The bound of 40
  // ends the loop if the story does not, and the check of the page then fails.
  for (int taps = 0; taps < 40 && !CanTap("NewGame"); ++taps) {
    Wait(1);
    CanTap("Home") ? Tap("Home") : Tap(Vector2{960, 540});
  }
  EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::MainPage);
  EXPECT_EQ(BoardCount(), 0u);
  Continue();
  EXPECT_EQ(Level(), 30);
}

TEST_F(Journey, TheGuideShowsTheFirstDragOfTheSolutionAndThatDragMovesTheCard) {
  NewGame();
  const Move first = Solution().front();
  const auto [from, to] = GuideDrag();
  // A dot product above 0.99 allows about 8 degrees between the two directions.
  EXPECT_GT(Dot(Normalized(to - from), Normalized(CellStep(first.steps.front()))), 0.99f);

  const Vector2 place = PointOnCard(first.card);
  // Uses the guide's own points rather than DragCard, so the test also shows that the guide
  // presses on the card it means.
  Drag(from, to, 12);
  WaitUntil([&] { return !LevelController::FindCard(first.card)->IsMoving(); }, "the card to land");
  EXPECT_LT(Distance(PointOnCard(first.card), place + CellStep(first.steps.front())), 0.5f);
}

TEST_F(Journey, TheTutorialLeadsFromTheFirstDragToTheWayOnward) {
  // A function rather than a stored value, so that after the restart it finds the picture on the
  // current board.
  const auto guided = [] { return Picture(Solution().front().card)->transform; };
  NewGame();
  EXPECT_EQ(GameObject::Find("Guide")->transform->Parent(), guided());
  Restart();
  Step(2);
  EXPECT_EQ(GameObject::Find("Guide")->transform->Parent(), guided());

  Solve();
  EXPECT_FALSE(GameObject::Find("Guide"));
  EXPECT_EQ(HandHolder(), Picture(1)->transform);
  TapCard(1);
  EXPECT_EQ(HandHolder(), Picture(2)->transform);
  // Tapping card 1 again turns it back, but the hand has moved on to card 2 and stays there.
  TapCard(1);
  EXPECT_EQ(HandHolder(), Picture(2)->transform);
  TapCard(2);
  EXPECT_EQ(HandHolder()->gameObject->name, "GoalMarker");
}

TEST_F(Journey, HintsStartAtTheEntranceAndEndAfterTheThirdLevel) {
  // The entrance is free but walled in.
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", rest = empty.substr(3);
  // Sixteen columns by nine rows. Cards 1 and 3 lie above and below the first cell of the middle
  // row and card 2 to its right, so moving card 2 up one cell opens the whole row.
  const std::string level =
      empty + empty + empty + "1,0" + rest + "0,2" + rest + "3,0" + rest + empty + empty + empty;
  WriteResource("levels/lvl03.txt", level);
  WriteResource("levels/lvl04.txt", level);
  // Continue now opens level 3, read from lvl04, and Previous leads to level 2, read from lvl03.
  // Both have the same cells, so a difference in hints comes from the level's number alone.
  Unlock(3);
  Continue();
  TapCard(1);
  EXPECT_TRUE(Line("Reached").empty());
  EXPECT_FALSE(*DragHandlerBase::Current);

  Previous();
  TapCard(1);
  // From half a cell outside the board to the middle of the first cell of row 4, where card 2
  // stops it. The line to the goal ends half a cell beyond column 15.
  EXPECT_EQ(Line("Reached"), (std::vector<Vector3>{{-0.5f, 4.5f, 0}, {0.5f, 4.5f, 0}}));
  EXPECT_EQ(Line("ToGoal").back(), Vector3(16.5f, 4.5f, 0));
  DragCard(2, "U");
  EXPECT_TRUE(IsSolved());
  EXPECT_TRUE(Line("ToGoal").empty());
}

TEST_F(Journey, APressPicksTheCardUnderThePointerNotOneWrappedAroundIt) {
  NewGame();
  // On the first board cards 5 and 7 are hooked into each other's corners.
  for (const auto& [cell, id, other] : {std::tuple{Vector2{2, 7}, 7, 5}, {Vector2{1, 7}, 5, 7}}) {
    // Guards the assumption about the board's layout; with other cards there the rest would prove
    // nothing.
    ASSERT_EQ(Cells().At(Mathf::ToInt(cell.x), Mathf::ToInt(cell.y)), id);
    Press(PointAt(cell + Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(LevelController::FindCard(id)->IsHighlighted()) << id;
    EXPECT_FALSE(LevelController::FindCard(other)->IsHighlighted()) << id;
    Release();
    WaitUntil([id = id] { return !LevelController::FindCard(id)->IsMoving(); }, "the card to land");
  }
}

TEST_F(Journey, OnASolvedBoardNamedCardsFlipOneAtATimeAndOthersWobble) {
  NewGame();
  TapCard(1);
  EXPECT_EQ(Picture(1)->flipState, CardVisual::kFront);
  Solve();
  const CellArray solved = Cells();

  // Does not wait for the flip to end, so the tap on card 2 comes while card 1 is still turning
  // and is ignored.
  Tap(PointOnCard(1));
  TapCard(2);
  EXPECT_EQ(Picture(1)->flipState, CardVisual::kFlipped);
  EXPECT_EQ(Picture(2)->flipState, CardVisual::kFront);
  // Half a turn about the vertical axis mirrors the picture, and the negative x scale mirrors it
  // back, so the far side reads the right way round.
  EXPECT_EQ(Picture(1)->transform->LocalEulerAngles(), Vector3(0, 180, 0));
  EXPECT_EQ(Picture(1)->transform->LocalScale(), Vector3(-1, 1, 1));
  TapCard(1);
  EXPECT_EQ(Picture(1)->transform->LocalScale(), Vector3::kOne);

  Tap(PointOnCard(3));
  Wait(0.1);
  EXPECT_NE(Picture(3)->transform->LocalEulerAngles(), Vector3::kZero);
  Wait(1);
  EXPECT_EQ(Picture(3)->transform->LocalEulerAngles(), Vector3::kZero);
  DragCard(2, "U");
  EXPECT_EQ(Cells(), solved);
}

TEST_F(Journey, ASolvedBoardAndItsFlipsSurviveARestartOfTheLevelAndOfTheGame) {
  NewGame();
  const CellArray unsolved = Cells();
  Solve();
  TapCard(2);
  const CellArray solved = Cells();
  Next();
  Previous();
  // The restarted board is left unsolved, and the checks after the relaunch show that this did not
  // overwrite the saved solution or the flip.
  Restart();
  EXPECT_EQ(Cells(), unsolved);
  EXPECT_EQ(Picture(2)->flipState, CardVisual::kFront);
  Next();

  Launch();
  Continue();
  EXPECT_EQ(Level(), 1);
  GoHome();
  OpenLevel(0);
  EXPECT_EQ(Cells(), solved);
  EXPECT_EQ(Picture(2)->flipState, CardVisual::kFlipped);
  Wait(1);
  EXPECT_TRUE(IsSolved());
}

TEST_F(Journey, OnlyAConfirmedNewGameForgetsProgressAndThenAllOfIt) {
  NewGame();
  Solve();
  TapCard(1);
  GoHome();
  // Tapped by name because NewGame() would confirm. The win of level 0 has unlocked level 1, so
  // the question is asked.
  Tap("NewGame");
  Tap("Cancel");
  EXPECT_TRUE(ProgressData::Instance().IsSolved(0));

  NewGame();
  EXPECT_FALSE(ProgressData::Instance().IsUnlocked(1));
  Solve();
  // Card 1 was flipped before the new game, so a state kept from then would show here as something
  // other than zero.
  EXPECT_EQ(ProgressData::Instance().GetRecord(0).cardStates, std::vector<int>(20, 0));
}

TEST_F(Journey, LeavingOrRestartingWhileBoardsSlideLeavesTheGameWhole) {
  Unlock(2);
  Continue();
  // Returns while the boards still slide, so the restart is chosen in the middle of the change.
  Tap("Previous");
  Restart();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(BoardCount(), 1u);
  Solve();

  Tap("Next");
  // Makes sure that the slide is still under way; otherwise going home would test nothing special.
  ASSERT_FALSE(LevelFlowManager::Instance()->IsReady());
  GoHome();
  EXPECT_EQ(BoardCount(), 0u);
  Continue();
  Solve();
  Next();
  EXPECT_EQ(Level(), 3);
}

TEST_F(Journey, TheBoardAndItsButtonsAreWholeAndApartOnEveryScreen) {
  Unlock(2);
  Continue();
  // Level 1 has an unlocked level on either side, which gives both arrows a use.
  Previous();
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2340, 1080}}) {
    Screen::SetSize(width, height);
    Step(2);
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Vector2 low = PointAt({-0.3f, -0.3f}), high = PointAt({16.3f, 9.3f});
    EXPECT_TRUE(screen.Contains(low) && screen.Contains(high)) << width;
    // Taken as a difference of two screen points, so that the camera's offset cancels out and a
    // length in pixels remains.
    const float radius = (PointAt({0.55f, 0}) - PointAt({0, 0})).x;
    for (const char* name : {"Menu", "Previous", "Next"}) {
      const Vector2 center = ScreenPointOf(GameObject::Find(name));
      // The button must lie wholly to the left or wholly to the right of the board, whose margin
      // is 0.3 of a cell.
      EXPECT_TRUE(center.x + radius <= low.x || center.x - radius >= high.x) << name << width;
      EXPECT_TRUE(center.x >= radius && center.x + radius <= screen.width) << name << width;
    }
  }
}

}  // namespace
}  // namespace tl
