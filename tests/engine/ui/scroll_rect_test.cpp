/*
 * Drives a scroll view with simulated fingers, wheel and scrollbar, and reads the result from the
 * content's anchored position. SetUp builds the view, its content and a separate bar once per
 * test, and steps a frame so that they are linked before input arrives. The content is 1600 higher
 * than the view, and that range is what the expected numbers for bar and handle come from.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

/// A view 400 high on a content 2000 high, which is one large button.
class ScrollRectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn(CanvasWith(R"(
- name: view
  rect: {size: [400, 400]}
  components: {Mask: {}, ScrollRect: {content: content, horizontal: false, verticalScrollbar: bar}}
  children:
    - name: content
      rect: {anchor: [0.5, 1], pivot: [0.5, 1], size: [400, 2000]}
      components: {Image: {}, Button: {}}
- name: bar
  rect: {position: [300, 0], size: [40, 400]}
  components: {Image: {}, Scrollbar: {direction: BottomToTop, handleRect: handle}}
  children: [{name: handle, rect: {inset: 0}, components: {Image: {}}}])"));
    scroll = The<ScrollRect>("view");
    Step();
  }

  // The content hangs from the view's top edge, so this is 0 at the top and grows as the content
  // moves up.
  float Scrolled() const { return scroll->content->AnchoredPosition().y; }

  Ref<ScrollRect> scroll;
};

TEST_F(ScrollRectTest, AThrowCoastsToRestAndClicksNothing) {
  int clicks = 0;
  The<Button>("content")->onClick.Add([&] { ++clicks; });
  Drag(kMiddle, kMiddle + Vector2{50, 100});
  Wait(5);
  // The finger moved only 100 up; the rest is coasting. The 50 sideways must not show, as
  // horizontal is off.
  EXPECT_GT(Scrolled(), 300);
  EXPECT_EQ(scroll->content->AnchoredPosition().x, 0);
  EXPECT_EQ(scroll->velocity, Vector2{});
  EXPECT_EQ(clicks, 0);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFingerThatRestsBeforeItLiftsThrowsNothing) {
  Press(kMiddle);
  MoveTo(kMiddle + Vector2{0, 100});
  // The pause lets the speed of the move die away before the release.
  Wait(0.5);
  Release();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 100, 0.5);
}

TEST_F(ScrollRectTest, TheEdgeGivesAndSpringsBackUnlessItIsClamped) {
  Press(kMiddle);
  MoveTo(kMiddle - Vector2{0, 200});
  // Past the edge the content follows with resistance, by much less than the finger's 200.
  EXPECT_TRUE(Scrolled() < -50 && Scrolled() > -110) << Scrolled();
  Release();
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  scroll->movementType = ScrollMovement::Clamped;
  Drag(kMiddle, kMiddle - Vector2{0, 200});
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollRectTest, TheWheelAndTheScrollbarAgree) {
  const Ref<Scrollbar> bar = The<Scrollbar>("bar");
  // The handle takes the visible share of the bar: 400 * 400 / 2000.
  EXPECT_FLOAT_EQ(bar->handleRect->GetRect().height, 80);
  input.queue = {{InputEvent::Kind::PointerMoved, kMiddle},
                 {.kind = InputEvent::Kind::Wheel, .wheel = {0, -2}}};
  Step();
  EXPECT_FLOAT_EQ(Scrolled(), 120);
  EXPECT_FLOAT_EQ(bar->Value(), 1 - 120.0f / 1600);

  const Vector2 handle = ScreenPointOf(GameObject::Find("handle"));
  Drag(handle, handle - Vector2{0, 100});
  // The handle can travel 400 - 80 = 320, so 100 down scrolls 100 / 320 * 1600 = 500 on top of the
  // 120.
  EXPECT_NEAR(Scrolled(), 620, 0.1);

  // Content smaller than the view leaves nothing to scroll: it returns to the top and the bar is
  // switched off.
  scroll->content->SetSize({400, 100});
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_FALSE(bar->gameObject->ActiveSelf());
}

}  // namespace
}  // namespace tl
