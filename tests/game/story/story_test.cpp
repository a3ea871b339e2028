/*
 * Plays the animated figures, the picture stories and the paper transition, and checks animation
 * names, opacity and screen pixels at chosen moments. Staged prepares an application manager, a
 * camera and a canvas, and Place puts a prefab under that canvas. The time a test waits is part of
 * what it checks, since many of the calls act in the middle of an animation. Stories end by
 * opening a DualEventBehaviour window, so counting those shows whether a story closed once.
 */
#include "engine/scene/prefab.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "framework/app/app_manager.h"
#include "framework/behaviour/dual_event_behaviour.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"
#include "game/story/spine_animation_implementation.h"
#include "game/story/spine_character.h"
#include "game/story/story_sequence.h"
#include "tests/support/canvases.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

/// The shipped figures under a bare application manager.
template <class Base>
class Staged : public Base {
 protected:
  using Base::Base;

  // The page and the closing window are written as bare resources before the manager is spawned,
  // because its settings name the page. Settings and text tables are set up first as well.
  void SetUp() override {
    Base::SetUp();
    this->WriteResource("pages/empty.yaml", "{rect: {}, components: {RuvoWindow: {}}}");
    this->WriteResource("transitions/ending.yaml",
                        "{rect: {}, components: {DualEventBehaviour: {}}}");
    GameSettings::Init();
    TextTables::Init();
    this->Spawn(R"(
components:
  AppManager:
    {orthoFitter: Camera, canvasScaler: Canvas, uiRoot: Canvas, pagesRoot: Canvas,
     windowsRoot: Canvas, characterRoot: Canvas/Character, musicSource: ., useICloud: false,
     startPageId: MainPage, mainPageId: MainPage, pageEntries: [{id: MainPage, name: empty}]}
  AudioSource: {}
  AudioListener: {}
children:
  - name: Camera
    tag: MainCamera
    components: {Camera: {orthographic: true, backgroundColor: "#FF00FF"}, OrthoSizeFitter: {}}
  - name: Canvas
    rect: {}
    components: {Canvas: {}, CanvasScaler: {screenMatchMode: Expand}, GraphicRaycaster: {}}
    children: [{name: Character, rect: {inset: 0}}]
)");
  }

  static Ref<GameObject> Place(const char* prefab) {
    return Instantiate(Prefab::Load(prefab), AppManager::Instance()->uiRoot);
  }

  static std::string Playing(const Ref<SpineWrapper>& part) {
    return part->GetRenderer().GetAnimationState().Current()->animation.name;
  }
};

using StoryTest = Staged<EngineTest>;

TEST_F(StoryTest, TheGullLeavesAndComesBackWithBothHisParts) {
  const auto gull = Place("story/gull")->GetComponent<SpineCharacter>();
  Step();
  const Ref<SpineUI> perch = gull->children.at(1);
  EXPECT_EQ(SpineCharacter::Instance(), gull);

  gull->ReturnToRest();
  Wait(1);
  EXPECT_EQ(Playing(perch), "away");

  int arrivals = 0;
  gull->StartAction([&] { ++arrivals; });
  // The return begins between 0.45 and 0.55 seconds after the call, not at once when the flight
  // away is over.
  Wait(0.45);  // the flight away ends meanwhile
  EXPECT_EQ(Playing(gull), "away");
  Wait(0.1);
  EXPECT_EQ(Playing(perch), "return");
  Wait(16);
  EXPECT_EQ(Playing(gull), "idle");
  EXPECT_EQ(arrivals, 1);

  // Three orders without a frame between them: the last one wins, and the return asked for in the
  // middle must not start later.
  gull->ReturnToRest();
  gull->StartAction();
  gull->ReturnToRest();
  Wait(1);
  EXPECT_EQ(Playing(gull), "away");

  gull->gameObject->SetActive(false);
  EXPECT_FALSE(perch->gameObject->ActiveSelf());
  // A second gull takes over the perch that exists already instead of bringing its own, and the
  // perch must then play again.
  EXPECT_EQ(Place("story/gull")->GetComponent<SpineCharacter>()->children.at(1), perch);
  Step();
  EXPECT_EQ(Playing(perch), "idle");
}

TEST_F(StoryTest, TheTitleEntersThenIdlesInThePlayersLanguage) {
  const auto title = Place("story/title")->GetComponent<SpineUI>();
  Wait(2);
  EXPECT_EQ(Playing(title), "idle");
  GameSettings::SetLanguage(LanguageId::ChineseTraditional);
  EXPECT_EQ(title->GetRenderer().GetSkeleton()->SkinName(), "ChineseTraditional");
}

TEST_F(StoryTest, TheBoxOpensAndTheWorldsFiguresHaveTheirAnimations) {
  const auto box = Place("story/box")->GetComponent<SpineUIControl>();
  int openings = 0;
  box->onComplete = [&] { ++openings; };
  Wait(1);
  EXPECT_EQ(openings, 1);

  for (const char* prefab : {"story/hand", "story/card"}) {
    const auto player = Prefab::Load(prefab)->GetComponent<SpineAnimationImplementation>();
    // A state name that the skeleton lacks makes GetAnimation throw, so wrong names are found
    // without playing anything.
    for (const SpineState& state : player->states) {
      EXPECT_NO_THROW(player->GetSkeletonDataAsset()->GetAnimation(state.name)) << prefab;
    }
  }
}

TEST_F(StoryTest, TheClosingStoryGoesATapAtATimeToOneClosingWindow) {
  const auto story = Place("story/ending")->GetComponent<UIAnimationSequence>();
  const auto alphaOf = [&](const char* path) {
    return story->transform->Find(path)->GetComponent<Graphic>()->color.a;
  };
  // One turn takes two seconds and moves the story by a single step, since the second tap comes
  // while the change is still running and must be ignored.
  const auto turn = [&](Vector2 point) {
    Tap(point);
    Wait(1);
    Tap(point);  // too early
    Wait(1);
  };
  Wait(1.5);
  turn(kMiddle);
  EXPECT_EQ(story->Index(), 1);
  EXPECT_EQ(alphaOf("Picture1"), 0);
  EXPECT_EQ(alphaOf("Picture2"), 1);
  EXPECT_EQ(alphaOf("Picture2/Line"), 1);

  const Vector2 back = ScreenPointOf(story->transform->Find("Picture2/BackArrow")->gameObject);
  turn(back);
  // The story is back at its first picture here, so another step back must neither change the
  // index nor start an animation.
  Tap(back);
  EXPECT_EQ(story->Index(), 0);
  EXPECT_FALSE(story->IsBusy());

  // The knot has to stay hidden through the first four turns and appear with the fifth. The turn
  // after that opens the closing window, and its early second tap must not open another.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(alphaOf("Knot"), 0);
    turn(kMiddle);
  }
  EXPECT_EQ(alphaOf("Knot"), 1);
  turn(kMiddle);
  const auto windows = FindObjectsOfType<DualEventBehaviour>();
  ASSERT_EQ(windows.size(), 1u);
  bool wentHome = false;
  AppManager::ReturnedToMain->Add([&] { wentHome = true; });
  windows[0]->RaiseFirst();
  EXPECT_TRUE(wentHome);

  story->Restart();
  Wait(1.5);
  // The first restart has had time to show the picture, so a low opacity one frame after the
  // second proves that it begins again.
  story->Restart();
  Step();
  EXPECT_LT(alphaOf("Picture1"), 0.1f);
}

TEST_F(StoryTest, AStoryInTheWorldClosesOverItsLastPictureAndAnEmptyOneAtOnce) {
  const auto story = Spawn(R"(
components:
  AnimationSequence:
    {enterAnimation: rest, idleAnimation: win, exitAnimation: rest, restAnimation: rest}
children: [{name: Picture, base: story/card}])")
                         ->GetComponent<AnimationSequence>();
  Step(3);
  // With a single picture the first call already closes the story. The second must not add a
  // window, and the picture stays in its idle animation instead of leaving.
  story->Next();
  story->Next();
  EXPECT_EQ(FindObjectsOfType<DualEventBehaviour>().size(), 1u);
  EXPECT_EQ(Playing(story->gameObject->GetComponentInChildren<SpinePlayer>()), "win");

  Spawn("components: {UIAnimationSequence: {}}");
  Step();
  // One window is left from the story above, and the story without pictures adds the other without
  // a tap.
  EXPECT_EQ(FindObjectsOfType<DualEventBehaviour>().size(), 2u);
}

struct TransitionTest : Staged<PixelTest>, testing::WithParamInterface<int> {
  static constexpr int kHeight = 90;
  TransitionTest() : Staged(GetParam(), kHeight) {}

  int UncoveredPixels() {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < GetParam(); ++x) {
        const Color32 pixel = Pixel(x, y);
        // The bare background has blue 255 and green 0, far beyond the margin of 60.
        count += pixel.b > pixel.g + 60;  // no paper is as near to the camera's magenta
      }
    }
    return count;
  }
};

TEST_P(TransitionTest, ThePaperCoversTheWholeScreenAndThenLeavesIt) {
  const auto paper = Place("story/transition")->GetComponent<SpineUIControl>();
  paper->gameObject->SetActive(true);
  Wait(0.6);
  EXPECT_EQ(UncoveredPixels(), 0);
  paper->SetState("out");
  Wait(0.75);
  EXPECT_EQ(UncoveredPixels(), GetParam() * kHeight);
}
// At a height of 90 these widths give screens of 4:3, 16:9 and 7:3, so the paper is tried on
// narrow and wide shapes.
INSTANTIATE_TEST_SUITE_P(Widths, TransitionTest, testing::Values(120, 160, 210));

}  // namespace
}  // namespace tl
