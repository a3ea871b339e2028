/*
 * Drives a button, a toggle and a slider with simulated pointer and key input and checks what they
 * report and how they look. The scenes are spawned from text, which also wires events to methods
 * by name. Clicks and slider values are collected by listeners, so an unwanted event shows up as
 * clearly as a missing one.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class ButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn(CanvasWith(R"(
- name: panel
  rect: {}
  components: {CanvasGroup: {}}
  children: [{name: button, rect: {}, components: {Image: {color: "#FF0000"}, Button: {}}}])"));
    button = The<Button>("button");
    button->onClick.Add([this] { ++clicks; });
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyForTheLeftButtonReleasedOverItWhileInteractable) {
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // One drag starts on the button and ends off it, the other the reverse; neither is a click, nor
  // are the right button's press and release.
  Drag(kMiddle, {0, 0});
  Drag({0, 0}, kMiddle);
  for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
    input.queue.push_back({.kind = kind, .position = kMiddle, .button = MouseButton::Right});
  }
  Step();
  // The group above the button is switched off, which reaches the button although its own flag is
  // unchanged.
  The<CanvasGroup>("panel")->interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReturnPressesItUnlessAWindowCoversIt) {
  button->Select();
  PressKey(KeyCode::Return);
  Spawn(CanvasWith("- {name: window, rect: {inset: 0}, components: {Image: {}}}"));
  // The window lies over the button, so this second Return adds no click although the button was
  // selected.
  PressKey(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ShowsItsStateOverTheGraphicsOwnColour) {
  const Ref<Image> image = The<Image>("button");
  // The wait lets the fade between two colours finish before the tint is read.
  const auto settled = [&] { return Wait(0.2), image->stateTint; };
  MoveTo(kMiddle);
  EXPECT_EQ(settled(), button->colors.highlightedColor);
  Press(kMiddle);
  EXPECT_EQ(settled(), button->colors.pressedColor);

  // The button is switched off while held down and misses both the pointer's leaving and the
  // release, yet must not come back looking pressed.
  button->gameObject->SetActive(false);
  MoveTo({0, 0});
  Release();
  button->gameObject->SetActive(true);
  EXPECT_EQ(settled(), button->colors.normalColor);
  button->interactable = false;
  EXPECT_EQ(settled(), button->colors.disabledColor);
  EXPECT_EQ(image->color, Color::kRed);
}

using ControlTest = EngineTest;

TEST_F(ControlTest, AToggleAndATriggerCallWhatTheSceneWired) {
  Spawn(CanvasWith(R"(
- name: box
  rect: {}
  components:
    Image: {}
    Toggle: {graphic: tick, onValueChanged: [{target: lamp, call: GameObject.SetActive}]}
  children: [{name: tick, rect: {}, components: {Image: {}}}]
- name: lamp
  active: false
  rect: {position: [200, 0]}
  components:
    Image: {}
    EventTrigger: {onPointerEnter: [{target: box, call: Toggle.SetIsOn, with: false}]})"));
  EXPECT_EQ(The<Image>("tick")->stateTint.a, 0);
  Tap(kMiddle);
  EXPECT_EQ(The<Image>("tick")->stateTint.a, 1);
  // The tap switched the lamp on, so it can be found and pointed at. Entering it sets the toggle
  // to false, which in turn switches the lamp off again.
  MoveTo(ScreenPointOf(GameObject::Find("lamp")));
  EXPECT_FALSE(The<Toggle>("box")->IsOn());
  EXPECT_FALSE(GameObject::Find("lamp"));
}

TEST_F(ControlTest, ASliderJumpsToAPressButKeepsTheGripOnItsHandle) {
  Spawn(CanvasWith(R"(
- name: slider
  rect: {size: [400, 40]}
  components: {Image: {}, Slider: {maxValue: 100, wholeNumbers: true, handleRect: handle, fillRect: fill}}
  children:
    - {name: fill, rect: {inset: 0}}
    - {name: handle, rect: {size: [60, 60]}, components: {Image: {}}})"));
  const Ref<Slider> slider = The<Slider>("slider");
  std::vector<float> values;
  slider->onValueChanged.Add([&](float value) { values.push_back(value); });

  // 100 right of the middle is 300 of the slider's 400 pixels, so the value is 75.
  Tap(kMiddle + Vector2{100, 0});
  EXPECT_EQ(ScreenPointOf(GameObject::Find("handle")), kMiddle + (Vector2{100, 0}));
  EXPECT_EQ(slider->fillRect->GetRect().width, 300);
  // The press is 20 right of the handle's centre, within its half-width of 30, so nothing jumps.
  // Moving 40 to the left takes the centre from 300 to 260, which is 65.
  Drag(kMiddle + Vector2{120, 0}, kMiddle + Vector2{80, 0}, 1);
  PressKey(KeyCode::LeftArrow);
  // At 64 the handle's centre is 56 right of the middle. The pointer goes far beyond the end, and
  // the value stops at 100.
  Drag(kMiddle + Vector2{56, 0}, {5000, 0}, 2);
  slider->direction = SlideDirection::RightToLeft;
  // Counted from the right, the same point is 100 of 400 pixels, so 25. Changing the direction
  // reported no value of its own.
  Tap(kMiddle + Vector2{100, 0});
  EXPECT_EQ(values, (std::vector<float>{75, 65, 64, 100, 25}));
}

}  // namespace
}  // namespace tl
