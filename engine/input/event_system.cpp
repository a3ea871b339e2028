/*
 * Passes each frame's input on to the components that handle it. Pointer events go first and keys
 * second, so keys reach whatever is selected once the pointer is done. Presses, hovers and the
 * selection last between frames in the three statics, and handlers may change the selection while
 * events are still being sent.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/input/execute_events.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace tl::EventSystem {
namespace {

using ExecuteEvents::Execute;
using Kind = InputEvent::Kind;

// One for each finger and button that is down: added by `Press`, removed by `Release` or
// `ReleasePointers`.
Static<std::vector<PointerPress>> presses;
Static<std::vector<PointerHover>> hovers;  // the mouse once it was heard, and each finger down
Static<Ref<GameObject>> selected;

// Makes the hover on first use. The reference holds only until `hovers` next changes size.
PointerHover& HoverOf(int finger) {
  for (PointerHover& hover : *hovers) {
    if (hover.Finger() == finger) return hover;
  }
  return hovers->emplace_back(finger);
}

void Move(const InputEvent& event) {
  HoverOf(event.finger).SetPosition(event.position);
  for (PointerPress& press : *presses) {
    if (press.IsOf(event.finger)) press.MoveTo(event.position);
  }
}

void Press(const InputEvent& event) {
  // The position must be current before the raycast below, or the hit would be that of the last
  // place.
  Move(event);
  const RaycastResult hit = HoverOf(event.finger).Refresh();
  // Only takes the selection away; selecting the pressed object is left to handlers. A press on a
  // child of the selected object finds that object on the way up and so keeps it, unless a nearer
  // one listens.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit.gameObject) != *selected) {
    SetSelectedGameObject(nullptr);
  }
  presses->emplace_back(event, hit).Begin();
}

void Release(const InputEvent& event) {
  Move(event);
  // Matched by button too, so letting go of the right button does not end a drag with the left.
  const auto press = std::find_if(presses->begin(), presses->end(), [&](const PointerPress& p) {
    return p.IsOf(event.finger, event.button);
  });
  if (press != presses->end()) {
    press->End(HoverOf(event.finger).Refresh());
    presses->erase(press);
  }
  // The mouse goes on hovering after its button is up, but a lifted finger is nowhere.
  if (event.finger == InputEvent::kMouse) return;
  HoverOf(event.finger).Leave();
  std::erase_if(*hovers, [&](const PointerHover& hover) { return hover.Finger() == event.finger; });
}

void SendMove(MoveDirection direction, Vector2 vector) {
  AxisEventData data;
  data.moveDir = direction;
  data.moveVector = vector;
  Execute(*selected, &IMoveHandler::OnMove, data);
}

void SendKey(KeyCode key) {
  BaseEventData data;
  switch (key) {
    case KeyCode::LeftArrow:
      return SendMove(MoveDirection::Left, Vector2::kLeft);
    case KeyCode::UpArrow:
      return SendMove(MoveDirection::Up, Vector2::kUp);
    case KeyCode::RightArrow:
      return SendMove(MoveDirection::Right, Vector2::kRight);
    case KeyCode::DownArrow:
      return SendMove(MoveDirection::Down, Vector2::kDown);
    case KeyCode::Return:
      return Execute(*selected, &ISubmitHandler::OnSubmit, data);
    case KeyCode::Escape:
      return Execute(*selected, &ICancelHandler::OnCancel, data);
    default:
      return;
  }
}

void SendPointerEvents() {
  for (const InputEvent& event : Input::Events()) {
    if (event.kind == Kind::PointerMoved) Move(event);
    if (event.kind == Kind::PointerDown) Press(event);
    if (event.kind == Kind::PointerUp) Release(event);
    if (event.kind == Kind::Wheel) HoverOf(InputEvent::kMouse).Scroll(event.wheel);
    if (event.kind == Kind::FocusLost) ReleasePointers();
  }
  // Things also move under a pointer that rests.
  for (PointerHover& hover : *hovers) hover.Refresh();
}

void SendKeyboardEvents() {
  BaseEventData update;
  // Comes before the keys, so that a text field, say, can claim them with `Use`.
  Execute(*selected, &IUpdateSelectedHandler::OnUpdateSelected, update);
  if (update.used) return;
  for (const InputEvent& event : Input::Events()) {
    if (event.kind == Kind::KeyDown) SendKey(event.key);
  }
}

}  // namespace

Ref<GameObject> CurrentSelectedGameObject() { return *selected; }

void SetSelectedGameObject(const Ref<GameObject>& object) {
  BaseEventData data;
  SetSelectedGameObject(object, data);
}

void SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& eventData) {
  if (object == *selected) return;
  // The new object is already in place while `OnDeselect` runs. If A gives way to B and A's
  // handler selects C, the inner call sends C its `OnSelect`, and the check below then sends B
  // none.
  Execute(std::exchange(*selected, object), &IDeselectHandler::OnDeselect, eventData);
  // The deselected object may have chosen another.
  if (object == *selected) Execute(object, &ISelectHandler::OnSelect, eventData);
}

void Update() {
  SendPointerEvents();
  SendKeyboardEvents();
}

void ReleasePointers() {
  // Both lists are emptied before handlers run, so a nested call finds nothing to end twice. The
  // empty hit stands for a release over nothing.
  for (PointerPress& press : std::exchange(*presses, {})) press.End({});
  for (PointerHover& hover : std::exchange(*hovers, {})) hover.Leave();
}

}  // namespace tl::EventSystem
