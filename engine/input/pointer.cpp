/*
 * Turns pointer input into calls on scene objects. A press picks its targets once, in Begin, and
 * keeps them wherever the pointer goes, except that BeginDrag may drop those for press and click
 * before End. Hovering is separate: it raycasts anew and tells objects only what changed since the
 * last look. Both pass their own event data to the handlers, so its fields must be set before
 * Execute.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/input/base_raycaster.h"
#include "engine/input/execute_events.h"

namespace tl {

using ExecuteEvents::Execute;
using ExecuteEvents::GetEventHandler;

PointerPress::PointerPress(const InputEvent& press, const RaycastResult& hit) {
  data_.pointerId = press.finger;
  data_.button = press.button;
  data_.position = data_.pressPosition = press.position;
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
}

void PointerPress::Begin() {
  const Ref<GameObject> pressed = data_.pointerPressRaycast.gameObject;
  data_.pointerClick = GetEventHandler<IPointerClickHandler>(pressed);
  data_.pointerDrag = GetEventHandler<IDragHandler>(pressed);
  data_.pointerPress = GetEventHandler<IPointerDownHandler>(pressed);
  // An object that takes only clicks still counts as pressed, which BeginDrag compares with the
  // drag target.
  if (!data_.pointerPress) data_.pointerPress = data_.pointerClick;

  Execute(data_.pointerPress, &IPointerDownHandler::OnPointerDown, data_);
  Execute(data_.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data_);
}

void PointerPress::MoveTo(Vector2 position) {
  if (position == data_.position) return;
  // Before a drag the delta is measured from the press, so that small steps add up: 4 and then 4
  // pixels the same way make 8, which passes the threshold of 6, and the first OnDrag gets all 8.
  data_.delta = position - (data_.dragging ? data_.position : data_.pressPosition);
  data_.position = position;
  if (!data_.pointerDrag) return;
  if (!data_.dragging) {
    if (data_.useDragThreshold && data_.delta.Magnitude() < kDragThreshold) return;
    BeginDrag();
  }
  Execute(data_.pointerDrag, &IDragHandler::OnDrag, data_);
}

void PointerPress::BeginDrag() {
  data_.dragging = true;
  Execute(data_.pointerDrag, &IBeginDragHandler::OnBeginDrag, data_);
  // An object that is both pressed and dragged keeps its press, so it can still be clicked when
  // the drag ends over it.
  if (data_.pointerPress == data_.pointerDrag) return;

  // A list that starts to scroll takes the press away from the button in it.
  Execute(data_.pointerPress, &IPointerUpHandler::OnPointerUp, data_);
  data_.pointerPress = data_.pointerClick = nullptr;
}

void PointerPress::End(const RaycastResult& over) {
  data_.pointerCurrentRaycast = over;
  const Ref<GameObject> target = over.gameObject;
  // Settled before OnPointerUp runs, since a handler may change the scene.
  const bool clicks = GetEventHandler<IPointerClickHandler>(target) == data_.pointerClick;

  Execute(data_.pointerPress, &IPointerUpHandler::OnPointerUp, data_);
  if (clicks) Execute(data_.pointerClick, &IPointerClickHandler::OnPointerClick, data_);
  if (!data_.dragging || !data_.pointerDrag) return;
  Execute(GetEventHandler<IDropHandler>(target), &IDropHandler::OnDrop, data_);
  Execute(data_.pointerDrag, &IEndDragHandler::OnEndDrag, data_);
}

const RaycastResult& PointerHover::Refresh() {
  MoveOver(BaseRaycaster::TopHit(data_.position));
  return data_.pointerCurrentRaycast;
}

void PointerHover::Scroll(Vector2 notches) {
  data_.scrollDelta = notches;
  Execute(GetEventHandler<IScrollHandler>(Refresh().gameObject), &IScrollHandler::OnScroll, data_);
  data_.scrollDelta = {};
}

void PointerHover::MoveOver(const RaycastResult& hit) {
  data_.pointerCurrentRaycast = hit;
  std::vector<Ref<GameObject>> now;
  for (auto at = hit.gameObject ? hit.gameObject->transform : nullptr; at; at = at->Parent()) {
    now.push_back(at->gameObject);
  }
  // Replaced before the handlers run, and compared through local copies, so that a handler that
  // leads back here cannot upset the loops.
  const std::vector<Ref<GameObject>> before = std::exchange(entered_, now);

  const auto lacks = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
    return std::find(list.begin(), list.end(), object) == list.end();
  };
  // A parent in both lists hears nothing: going from one button to another in the same panel
  // leaves the panel entered.
  for (const Ref<GameObject>& object : before) {
    if (lacks(now, object)) Execute(object, &IPointerExitHandler::OnPointerExit, data_);
  }
  for (const Ref<GameObject>& object : now) {
    if (lacks(before, object)) Execute(object, &IPointerEnterHandler::OnPointerEnter, data_);
  }
}

}  // namespace tl
