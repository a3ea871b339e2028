/*
 * Guards a drag with the shared `Current`: a begin event claims it, moves count while it holds
 * this object, and the end event or a disable gives it back. Subclasses act in the hooks, which
 * get screen positions and can call `ScreenToWorld` on them.
 */
#include "framework/input/drag_handler_base.h"

#include "engine/core/describe.h"
#include "framework/tools/camera_tools.h"

namespace tl {

REGISTER_TYPE(DragHandlerBase, PointerEventReceiver);

void DragHandlerBase::Describe(Type<DragHandlerBase>& type) {
  type.Field("interactable", &DragHandlerBase::interactable)
      .Method("SetInteractable", &DragHandlerBase::SetInteractable);
}

void DragHandlerBase::SetInteractable(bool value) {
  // The new value is stored before the hook runs, and setting the same value again calls nothing.
  if (std::exchange(interactable, value) != value) OnInteractableChanged();
}

Vector3 DragHandlerBase::ScreenToWorld(Vector2 screenPoint) {
  return CommonTools::ScreenToWorldOnPlane(screenPoint);
}

void DragHandlerBase::OnBeginDrag(PointerEventData& eventData) {
  PointerEventReceiver::OnBeginDrag(eventData);
  if (*Current || !interactable) return;
  *Current = gameObject;
  began_ = true;
  OnDragStart(eventData.position);
}

void DragHandlerBase::OnDrag(PointerEventData& eventData) {
  PointerEventReceiver::OnDrag(eventData);
  if (interactable && *Current == gameObject) OnDragMove(eventData.position, eventData.delta);
}

void DragHandlerBase::OnEndDrag(PointerEventData& eventData) {
  PointerEventReceiver::OnEndDrag(eventData);
  // One that was locked during its drag still lets go, or nothing could be dragged again.
  const bool began = std::exchange(began_, false);
  // `ReleaseCurrent` has to come before the last test, so that a locked object gives up `Current`
  // but gets no `OnDragEnd`.
  if ((interactable || began) && ReleaseCurrent() && interactable) OnDragEnd(eventData.position);
}

void DragHandlerBase::OnDisable() {
  PointerEventReceiver::OnDisable();
  // Otherwise an object disabled in the middle of a drag could keep `Current`, and `OnBeginDrag`
  // would refuse the others.
  ReleaseCurrent();
}

bool DragHandlerBase::ReleaseCurrent() {
  if (*Current != gameObject) return false;
  *Current = nullptr;
  return true;
}

}  // namespace tl
