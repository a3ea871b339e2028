/*
 * Feeds raw input events to Input and checks what a game can read back from frame to frame: mouse
 * button, touches, held keys and composed text. The first finger and the left mouse button are two
 * views of the same press.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace tl {
namespace {

using Kind = InputEvent::Kind;
using InputTest = EngineTest;

TEST_F(InputTest, TheMouseIsTouchZero) {
  Press({10, 20});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  MoveTo({15, 20});
  EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
  Release();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch can still be read in the frame it ended in and is gone one step later.
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouseAndOthersNeedMultiTouch) {
  for (const bool multiTouch : {true, false}) {
    Relaunch();
    Input::SetMultiTouchEnabled(multiTouch);
    input.queue = {{Kind::PointerDown, {1, 1}, 0},
                   {Kind::PointerDown, {2, 2}, 1},
                   {Kind::PointerMoved, {3, 3}, 1},
                   {Kind::PointerUp, {3, 3}, 1}};
    Step();
    // Without multi-touch the three events of finger 1 are dropped, leaving one of four. With it
    // they come through, yet the mouse stays with finger 0 at {1, 1}.
    EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
    EXPECT_EQ(Input::Events().size(), multiTouch ? 4u : 1u);
    EXPECT_EQ(Input::MousePosition(), (Vector2{1, 1}));
    EXPECT_TRUE(Input::GetMouseButton(0));
  }
}

TEST_F(InputTest, TextEndsACompositionAndLostFocusLetsKeysGo) {
  input.queue = {{.kind = Kind::KeyDown, .key = KeyCode::A},
                 {.kind = Kind::Composition, .text = "ni"}};
  // The second step takes A past the frame of its press, so it is held but no longer newly down.
  Step(2);
  EXPECT_TRUE(Input::GetKey(KeyCode::A) && !Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::CompositionString(), "ni");
  Type("你");
  EXPECT_EQ(Input::CompositionString(), "");
  // No KeyUp ever comes for A, so without this it would stay held.
  run->SetPaused(true);
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace tl
