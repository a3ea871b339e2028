/*
 * Checks three small components through what the player would see: a clock whose hands are
 * dragged, a window of numbered lines and a transition that plays a tween. Each test spawns its
 * own objects, acts on them by pointer, call or passing time, and reads back the texts, angles or
 * counts.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/text.h"
#include "game/windows/analog_clock.h"
#include "game/windows/small_windows.h"
#include "game/windows/transitions.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using SmallComponents = EngineTest;

TEST_F(SmallComponents, TheClockCountsHoursAsItsHandIsDraggedRound) {
  Spawn(R"(
tag: MainCamera
transform: {position: [0, 0, -10]}
components: {Camera: {}, CameraService: {}, Physics2DRaycaster: {}})");
  const auto clock = Spawn(R"(
components:
  BoxCollider2D: {size: [6, 6]}
  AnalogClock: {hourHand: Hour, minuteHand: Minute, timeText: Digits}
children:
  - name: Hour
  - name: Minute
  - {name: Digits, components: {TextMesh: {}, TimeText: {label: .}}})")
                         ->GetComponent<AnalogClock>();
  const auto digits = The<TextMesh>("Digits");
  // Drags from the top of the dial in steps of 5 degrees. Sine gives x and cosine y, so angles
  // grow clockwise from twelve. The loop ends on an exact match, so degrees must be a multiple of
  // 5.
  const auto turnClockwise = [this](int degrees) {
    const auto at = [](int angle) {
      const float radians = static_cast<float>(angle) * Mathf::kDegToRad;
      return kMiddle + Vector2{std::sin(radians), std::cos(radians)} * 200;
    };
    const int step = degrees > 0 ? 5 : -5;
    Press(at(0));
    for (int angle = step; angle != degrees + step; angle += step) MoveTo(at(angle));
    Release();
  };
  EXPECT_EQ(digits->text, "00:00");

  clock->SetTime(3, 30);
  // Angles grow counterclockwise here: at 3:30 the hour hand is 3.5 * 30 = 105 degrees clockwise,
  // which reads as 360 - 105 = 255.
  EXPECT_FLOAT_EQ(clock->hourHand->LocalEulerAngles().z, 255);
  EXPECT_FLOAT_EQ(clock->minuteHand->LocalEulerAngles().z, 180);

  clock->SetTime(11, 31);
  turnClockwise(390);
  // More than a full turn carries the hour past 11. The field goes on to 12, while the digits show
  // 00.
  EXPECT_EQ(clock->hour, 12);
  EXPECT_EQ(digits->text, "00:35");

  clock->SetTime(0, 11);
  turnClockwise(-120);
  // Back 120 degrees is 20 minutes, past midnight from 0:11, and the hour is not wrapped to 23.
  EXPECT_EQ(clock->Hour(), -1);
}

TEST_F(SmallComponents, AMessageWindowNeedsTwoTexts) {
  const auto window = Spawn(R"(
components: {MessageWindow: {firstLine: First, secondLine: Second}}
children:
  - {name: First, rect: {}, components: {Text: {}}}
  - {name: Second, rect: {}, components: {Text: {}}})")
                          ->GetComponent<MessageWindow>();
  window->Show({std::string("kite"), std::string("key")});
  window->Close();
  // One text is too few, so the lines keep what the first call gave them.
  window->Show({std::string("cap")});
  EXPECT_EQ(window->firstLine->text, "1. kite");
  EXPECT_EQ(window->secondLine->text, "2. key");
}

TEST_F(SmallComponents, ATweenTransitionCompletesOnceForEachPlayUnlessStopped) {
  const auto transition = Spawn(R"(
components:
  TweenScale: {enabled: false, to: [2, 2, 2], duration: 0.2}
  PlayTween: {resetMode: 1}
  PlayTweenTransition: {playTween: .})")
                              ->GetComponent<PlayTweenTransition>();
  int completions = 0;
  for (const bool stop : {false, false, true}) {
    transition->Play([&] { ++completions; });
    Wait(0.1);
    // Stopped halfway through its 0.2 seconds, the third play must not report completion, even
    // after the wait that follows, and the scale must be back at 1.
    if (stop) transition->Stop();
    Wait(0.3);
  }
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(transition->transform->LocalScale().x, 1);
}

}  // namespace
}  // namespace tl
