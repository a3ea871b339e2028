/*
 * Drives the dials scene with simulated pointer input and checks hand angles, saved settings and
 * callbacks. The fixture writes the language pictures and sets the music volume before it loads
 * the scene, so the dials start from known values. Tests then press, move and release at screen
 * points taken from named objects. Volume and language live in static settings, so a test can
 * change them behind a dial's back and see whether the hand follows.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/audio/volume_settings.h"
#include "framework/storage/save_store.h"
#include "framework/text/game_settings.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"
#include "uikit/dials/language_dial.h"
#include "uikit/dials/swipe_detector.h"
#include "uikit/dials/volume_dial.h"

namespace tl {
namespace {

class DialsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The size written here comes back as the rect of Picture, 240 by 80.
    for (const std::string name : {"English", "Korean"}) {
      WriteResource("art/languages/" + name + ".svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80"></svg>)");
    }
    // The hand stands at 360 - 180 * volume degrees, so 0.7 opens the scene at 360 - 126 = 234.
    VolumeSettings::SetMusicVolume(0.7f);
    LoadScene("dials");
  }

  static float AngleOf(const char* name) { return The<Transform>(name)->LocalEulerAngles().z; }
  static Vector2 PointOf(const char* name) { return ScreenPointOf(GameObject::Find(name)); }

  static Vector2 OnVolumeRim(float degrees) {
    const float radians = degrees * Mathf::kDegToRad;
    return PointOf("Volume") + Vector2{std::cos(radians), std::sin(radians)} * 120;
  }
};

TEST_F(DialsTest, TheVolumeDialTurnsWithThePointerAndStopsAtItsEnds) {
  EXPECT_EQ(AngleOf("VolumeHand"), 234);
  EXPECT_TRUE(GameObject::Find("Bar3"));  // seven steps, and only four bars

  Press(OnVolumeRim(-10));
  MoveTo(OnVolumeRim(0));  // the grip: from here, the knob is 234 degrees ahead of the pointer
  // The volumes fit (360 - angle) / 180 rounded up to a tenth. Pointer 95.5 puts the knob at
  // 329.5, which is 0.169 and so 0.2; -35.5 gives 0.897 and so 0.9, but -36.5 gives 0.903 and so
  // 1. Pointer 170 would be 404, which stops at 360. Going back to 110 gives 344 and so 0.1: the
  // grip has not slipped at the stop.
  const std::pair<float, float> turns[] = {{95.5f, 0.2f},  {170, 0},    {110, 0.1f},
                                           {-35.5f, 0.9f}, {-36.5f, 1}, {-100, 1}};
  for (const auto& [degrees, volume] : turns) {
    MoveTo(OnVolumeRim(degrees));
    EXPECT_FLOAT_EQ(VolumeSettings::GetMusicVolume(), volume) << degrees;
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Bar1")), volume > 0.1f) << degrees;
  }
  EXPECT_EQ(AngleOf("VolumeHand"), 180);
  EXPECT_EQ(VolumeSettings::GetSoundVolume(), 1);
}

TEST_F(DialsTest, TheDialsFollowOtherControlsButNotAFade) {
  VolumeSettings::SetMusicVolume(0.5f);
  // A dial that followed the fade would stand at 360 - 18 = 342.
  VolumeSettings::SetCurrentMusicVolume(0.1f);
  EXPECT_EQ(AngleOf("VolumeHand"), 270);

  GameSettings::SetLanguage(LanguageId::Korean);
  EXPECT_EQ(AngleOf("LanguageHand"), 252);
  EXPECT_EQ(The<Image>("Picture")->sprite, Resources::Load<Sprite>("art/languages/Korean"));
}

TEST_F(DialsTest, TheWheelSettlesOnASectorAndSwitchesTheLanguage) {
  EXPECT_EQ(AngleOf("LanguageHand"), 216);
  EXPECT_EQ(The<RectTransform>("Picture")->GetRect().Size(), (Vector2{240, 80}));

  // Ten frames to the right, however often the mouse reports in each.
  Press(kMiddle);
  // Each frame carries two reports, the queued one a pixel short of the other, and the total is
  // still 100 pixels.
  for (float x = 10; x <= 100; x += 10) {
    input.queue.push_back({InputEvent::Kind::PointerMoved, kMiddle + Vector2{x - 1, 0}});
    MoveTo(kMiddle + Vector2{x, 0});
  }
  Release();
  // Letting go does not switch yet; the language changes once the wheel has settled, here from 216
  // to the next sector of 36 degrees.
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::English);
  Wait(0.5);
  EXPECT_EQ(AngleOf("LanguageHand"), 252);
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::Korean);
  EXPECT_EQ(SaveStore::GetInt("Language", 0), 1006);
}

TEST_F(DialsTest, TheWheelGoesOnToAFullTurnAndNextSkipsTheLastLanguage) {
  const Ref<LanguageDial> wheel = The<LanguageDial>("Language");
  // Ten sectors of 36 degrees make the circle. From 350 the nearest stop is 360, which is the
  // first language again and not an eleventh.
  wheel->SetDialAngle(350);
  Drag(kMiddle, kMiddle + Vector2{20, 0}, 1);
  Wait(0.5);
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::ChineseSimplified);

  GameSettings::SetLanguage(LanguageId::French);
  wheel->NextLanguage();
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::ChineseSimplified);
  EXPECT_EQ(AngleOf("LanguageHand"), 0);
}

TEST_F(DialsTest, EachDragIsOneSwipeAtMost) {
  std::string swipes;
  The<SwipeDetector>("Swipe")->onSwipeUp = [&](Ref<SwipeDetector>) { swipes += "up "; };
  The<SwipeDetector>("Swipe")->onSwipeDown = [&](Ref<SwipeDetector>) { swipes += "down "; };
  // The second way is almost level and counts as neither; the third leans sideways but is mostly
  // downward.
  for (const Vector2 way : {Vector2{0, 100}, {100, 1}, {30, -100}}) {
    Drag(PointOf("Swipe"), PointOf("Swipe") + way);
  }
  EXPECT_EQ(swipes, "up down ");
}

TEST_F(DialsTest, TheScrollbarMovesItsObject) {
  Drag(PointOf("Handle"), PointOf("Handle") + Vector2{100, 0});
  EXPECT_NEAR(The<Transform>("Marker")->LocalPosition().x, -50, 0.01);
}

TEST_F(DialsTest, AWheelHiddenInMidTurnComesBackOnTheGamesLanguage) {
  const auto wheel = The<LanguageDial>("Language");
  wheel->StartCoroutine(wheel->RotateTo(252));
  // The turn is still under way here, so hiding the wheel must leave neither a half-turned hand
  // nor a coroutine that later reaches 252.
  Step(25);
  wheel->gameObject->SetActive(false);
  wheel->gameObject->SetActive(true);
  Wait(1);
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::English);
  EXPECT_EQ(AngleOf("LanguageHand"), 216);
}

}  // namespace
}  // namespace tl
