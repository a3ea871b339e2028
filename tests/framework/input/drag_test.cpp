/*
 * Tests dragging, turning, clamping and clicking on objects in the world. SetUp adds a main camera
 * with a physics raycaster, which turns screen positions into hits on colliders. Place gives an
 * object a collider along with the component under test, and At converts world points to the
 * screen points that the simulated pointer needs. Two small subclasses record what the handlers
 * report.
 */
#include "engine/core/describe.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/gizmos.h"
#include "framework/behaviour/click_relay.h"
#include "framework/input/drag_area.h"
#include "framework/input/draggable_object.h"
#include "framework/input/pointer_component_base.h"
#include "framework/tools/angle_tools.h"
#include "framework/tools/camera_tools.h"
#include "framework/tools/physics_tools.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

// Keeps the arguments of the last drop; both stay null until one happens.
struct TestToken : DraggableObject {
  Ref<GameObject> dropped, droppedOn;
  void OnDropped(const Ref<GameObject>& object, const Ref<GameObject>& under) override {
    dropped = object;
    droppedOn = under;
  }
};
REGISTER_TYPE(TestToken, DraggableObject);

// Hands its last angle back through GetCurrentAngle, so a drag starts from wherever the knob was
// left.
struct TestKnob : PointerComponentBase {
  int turns = 0;
  float angle = 0;
  float GetCurrentAngle() override { return angle; }
  void OnAngleDrag(int count, float degrees) override {
    turns = count;
    angle = degrees;
  }
};
REGISTER_TYPE(TestKnob, PointerComponentBase);

class DragTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn(
        "{tag: MainCamera, transform: {position: [0, 0, -10]}, components: {Camera: {}, "
        "Physics2DRaycaster: {}}}");
  }

  template <class T>
  Ref<T> Place(Vector2 position) {
    const auto object = Spawn("components: {BoxCollider2D: {}}");
    object->transform->SetPosition(position);
    return object->AddComponent<T>();
  }

  // Goes through the main camera, so it works only after SetUp.
  static Vector2 At(Vector2 world) { return CommonTools::WorldToScreen(world).XY(); }
};

TEST_F(DragTest, AnObjectOrItsCopyIsDroppedOnWhatLiesUnderIt) {
  const auto slot = Place<RuvoBehaviour>({3, 0})->gameObject;
  const auto token = Place<TestToken>({0, 0});
  token->keepGrabOffset = false;
  token->dragCopy = true;
  Drag(At({0, 0}), At({3, 0}));
  // The drop of the copy is reported to the original token, which has stayed at x 0 itself.
  EXPECT_EQ(token->droppedOn, slot);
  EXPECT_FALSE(token->dropped);
  EXPECT_EQ(token->transform->Position().x, 0);

  token->dragCopy = false;
  Drag(At({0, 0}), At({0, 3}));
  EXPECT_EQ(token->dropped, token->gameObject);
  // The token's own collider lies under the pointer as well, but must not count as what it was
  // dropped on.
  EXPECT_FALSE(token->droppedOn);
  EXPECT_EQ(CommonTools::RaycastByLayer("", At({0, 3})), token->gameObject);
  token->ResetPosition();
  EXPECT_EQ(token->transform->Position().y, 0);
}

TEST_F(DragTest, OneObjectIsDraggedAtATimeAndAlwaysLetsGo) {
  const auto first = Place<TestToken>({0, 0}), second = Place<TestToken>({3, 0});
  *DragHandlerBase::Current = first->gameObject;
  Drag(At({3, 0}), At({3, 2}));
  // The drag is refused because Current already names another object.
  EXPECT_FALSE(second->dropped);
  // Disabling the holder frees Current; without that the next drag could not begin.
  first->SetEnabled(false);

  Press(At({3, 0}));
  MoveTo(At({3, 2}));
  ASSERT_EQ(*DragHandlerBase::Current, second->gameObject);
  // Ends the drag at once, so the release that follows reports no drop.
  second->SetInteractable(false);
  Release();
  EXPECT_FALSE(*DragHandlerBase::Current);
  EXPECT_FALSE(second->dropped);
}

TEST_F(DragTest, AKnobTurnsOnFromItsAngleAndCountsPassesOfZero) {
  const auto knob = Place<TestKnob>({0, 0});
  knob->angle = 120;
  PointerEventData pointer;
  // Changes and returns one shared event, with the pointer on a circle of radius 2 round the knob.
  const auto turnTo = [&](float degrees) -> PointerEventData& {
    pointer.position = At(CommonTools::RotateVector({2, 0}, degrees));
    return pointer;
  };
  knob->OnBeginDrag(turnTo(30));
  struct Case {
    float pointer, angle;
    int turns;
  };
  // Gripped at 30 while the knob stands at 120, the pointer stays 90 behind. Pointer 260 gives
  // 350, and 280 gives 370, which wraps to 10 and counts -1. Going back over zero takes the count
  // to 0 again.
  for (const Case& c : {Case{30, 120, 0}, {260, 350, 0}, {280, 10, -1}, {260, 350, 0}}) {
    knob->OnDrag(turnTo(c.pointer));
    EXPECT_NEAR(knob->angle, c.angle, 0.01f);
    EXPECT_EQ(knob->turns, c.turns);
  }
}

TEST_F(DragTest, AnAreaClampsToTheRectangleThatItDraws) {
  const auto area = Place<DragArea>({1, 1});
  area->center = {1, 0};
  area->size = {2, 4};
  Vector3 point(9, -9, 5);
  // The centre is relative to the object: 1, 1 plus 1, 0 gives 2, 1, so the area spans x 1..3 and
  // y -1..3. The depth of 5 is left alone.
  EXPECT_EQ(area->ClampToArea(point), Vector3(3, -1, 5));
  area->HandleDrawGizmos();
  // The fourth line drawn starts at the very corner that the point was clamped to.
  EXPECT_EQ(Gizmos::Lines().at(3).from, Vector3(3, -1, 0));
}

TEST_F(DragTest, OnlyTheButtonRelayMindsWhichButton) {
  const auto any = Place<ClickRelay>({0, 0});
  const auto left = any->gameObject->AddComponent<ButtonRelay>();
  std::string heard;
  any->clicked = [&](Ref<GameObject>) { heard += "any "; };
  left->onDown.Add([&] { heard += "down "; });
  left->onUp.Add([&] { heard += "up "; });
  left->onClick.Add([&] { heard += "click "; });
  Tap(At({0, 0}));
  PointerEventData right;
  right.button = MouseButton::Right;
  any->OnPointerClick(right);
  left->OnPointerClick(right);
  // The tap accounts for the first four words. Of the two right clicks, only the one on ClickRelay
  // is heard, as the last "any".
  EXPECT_EQ(heard, "down up any click any ");
}

}  // namespace
}  // namespace tl
