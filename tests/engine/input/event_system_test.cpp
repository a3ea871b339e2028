/*
 * Plays presses, drags, touches, keys and pauses into the event system and checks which object is
 * told what, and in which order. A witness component on the objects a and b appends its notes to
 * one shared string. Heard() hands that string over and empties it, so a check sees only what came
 * since the last call, and a bare call to it throws away notes that do not matter.
 */
#include "engine/input/event_system.h"

#include "engine/core/describe.h"
#include "engine/core/static.h"
#include "engine/input/handlers.h"
#include "engine/scene/mono_behaviour.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using Kind = InputEvent::Kind;

Static<std::string> heard;

/// Writes down "<object>.<event> " for all that it is sent.
struct EventWitness : MonoBehaviour,
                      IPointerEnterHandler,
                      IPointerExitHandler,
                      IPointerDownHandler,
                      IInitializePotentialDragHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IPointerUpHandler,
                      IPointerClickHandler,
                      IDropHandler,
                      IEndDragHandler,
                      IScrollHandler,
                      ISelectHandler,
                      IDeselectHandler,
                      IMoveHandler,
                      ISubmitHandler,
                      ICancelHandler,
                      IUpdateSelectedHandler {
  bool takesKeys = false;

  void Note(const char* event) const { *heard += gameObject->name + "." + event + " "; }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnScroll(PointerEventData&) override { Note("scroll"); }
  void OnSelect(BaseEventData&) override { Note("select"); }
  void OnDeselect(BaseEventData&) override { Note("deselect"); }
  void OnMove(AxisEventData&) override { Note("move"); }
  void OnSubmit(BaseEventData&) override { Note("submit"); }
  void OnCancel(BaseEventData&) override { Note("cancel"); }
  // Writes no note, unlike the other handlers. Marking the data as used claims the keys for this
  // object, so no submit follows from them.
  void OnUpdateSelected(BaseEventData& data) override { data.used = takesKeys; }
};
REGISTER_TYPE(EventWitness, MonoBehaviour);

class EventSystemTest : public EngineTest {
 protected:
  // kB is the middle of b, which the scene below places 200 to the right of a.
  static constexpr Vector2 kA = kMiddle, kB = kMiddle + Vector2{200, 0};

  void SetUp() override {
    EngineTest::SetUp();
    // a draws nothing itself. The pointer hits its child picture, and the events have to climb
    // from there to the witness on a, while b carries both the image and the witness.
    Spawn(CanvasWith(R"(
- name: a
  rect: {}
  components: {EventWitness: {}}
  children: [{name: picture, rect: {}, components: {Image: {}}}]
- {name: b, rect: {position: [200, 0]}, components: {Image: {}, EventWitness: {}}})"));
  }

  static std::string Heard() { return std::exchange(*heard, ""); }
};

TEST_F(EventSystemTest, ADragIsToldInOrderToTheObjectFirstPressed) {
  Press(kA);
  EXPECT_EQ(Heard(), "a.enter a.down a.init ");
  // Three units are too few to count as a drag, so nothing is told. At 20 units the drag begins,
  // and its first drag event comes in the same step.
  MoveTo(kA + Vector2{3, 0});
  EXPECT_EQ(Heard(), "");
  MoveTo(kA + Vector2{20, 0});
  EXPECT_EQ(Heard(), "a.begin a.drag ");
  Release();
  // The pointer is still over a, so the release is a click and also a drop of a onto itself.
  EXPECT_EQ(Heard(), "a.up a.click a.drop a.end ");

  Drag(kA, kB, 1);
  // There is no a.enter because the pointer never left a, and no a.click because the release is
  // over b. The object first pressed still gets up and end, while b gets the drop.
  EXPECT_EQ(Heard(), "a.down a.init a.begin a.drag a.exit b.enter a.up b.drop a.end ");
}

TEST_F(EventSystemTest, TwoFingerTapsWithinOneFrameAreTwoClicks) {
  // All four events arrive in one frame and must be worked through one by one, as looking only at
  // where the frame ends would lose the tap on a. A lifted finger hovers over nothing, so each tap
  // also ends in an exit.
  input.queue = {{Kind::PointerDown, kA, 0},
                 {Kind::PointerUp, kA, 0},
                 {Kind::PointerDown, kB, 0},
                 {Kind::PointerUp, kB, 0}};
  Step();
  EXPECT_EQ(Heard(),
            "a.enter a.down a.init a.up a.click a.exit b.enter b.down b.init b.up b.click b.exit ");
}

TEST_F(EventSystemTest, LosingFocusEndsADragWithoutAClick) {
  Press(kA);
  MoveTo(kA + Vector2{20, 0});
  Heard();
  run->SetPaused(true);
  EXPECT_EQ(Heard(), "a.up a.end a.exit ");
  run->SetPaused(false);
  // The drag was already ended by the pause, so this late release must tell nothing. The check
  // after the tap would show it if it did.
  Release();
  Tap(kB);
  EXPECT_EQ(Heard(), "b.enter b.down b.init b.up b.click ");
}

TEST_F(EventSystemTest, APressOutlivesItsObject) {
  Press(kA);
  DestroyImmediate(GameObject::Find("a"));
  Heard();
  // The pressed object is gone, so b is merely entered: it gets no up, click or drop from a press
  // that was not its own.
  MoveTo(kB);
  Release();
  EXPECT_EQ(Heard(), "b.enter ");

  Press(kB);
  // Being switched off ends b's part in the press just as being destroyed does, and with a gone
  // there is nothing left to enter.
  GameObject::Find("b")->SetActive(false);
  Heard();
  MoveTo(kA);
  Release();
  EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, KeysGoToTheSelectionAndTheWheelToWhatIsUnderTheMouse) {
  EventSystem::SetSelectedGameObject(GameObject::Find("a"));
  for (const KeyCode key : {KeyCode::UpArrow, KeyCode::Return, KeyCode::Escape}) PressKey(key);
  EXPECT_EQ(Heard(), "a.select a.move a.submit a.cancel ");
  // The selection is asked before the key is acted on, so from here Return no longer submits.
  The<EventWitness>("a")->takesKeys = true;
  PressKey(KeyCode::Return);
  EXPECT_EQ(Heard(), "");

  // The move has to come before the wheel, which goes to what is under the pointer at that moment.
  input.queue = {{Kind::PointerMoved, kB}, {.kind = Kind::Wheel, .wheel = {0, 1}}};
  // Both queued events are handled before this press. It lands on empty ground, which leaves b and
  // clears the selection.
  Press({0, 0});
  EXPECT_EQ(Heard(), "b.enter b.scroll b.exit a.deselect ");
}

}  // namespace
}  // namespace tl
