/*
 * Passes pointer events on as hooks while input is enabled, and marks this object in the shared
 * DragHandlerBase::Current as the holder of the pointer. A press claims it, drag moves need it,
 * and a tap, the end of a drag or disabling the component gives it up.
 */
#include "game/cards/board_input_base.h"

#include "engine/core/describe.h"
#include "framework/input/drag_handler_base.h"

namespace tl {

REGISTER_TYPE(BoardInputBase, PointerEventReceiver);

void BoardInputBase::SetEnabled(bool enabled) {
  if (std::exchange(inputEnabled, enabled) != enabled) OnInputEnabledChanged();
}

void BoardInputBase::OnPointerDown(PointerEventData& event) {
  PointerEventReceiver::OnPointerDown(event);
  if (!inputEnabled) return;
  *DragHandlerBase::Current = gameObject;
  // Comes after the claim, since BoardInput reads the pressed object from Current in this hook.
  OnPress(event.position);
}

void BoardInputBase::OnPointerUp(PointerEventData& event) {
  PointerEventReceiver::OnPointerUp(event);
  if (inputEnabled) OnRelease(event.position);
  // No end of drag follows a tap, and every other drag control waits for the pointer.
  if (!event.dragging) LetGo();
}

void BoardInputBase::OnPointerClick(PointerEventData& event) {
  PointerEventReceiver::OnPointerClick(event);
  if (!inputEnabled) return;
  clicked();
  OnClickHook(event.position);
}

void BoardInputBase::OnBeginDrag(PointerEventData& event) {
  PointerEventReceiver::OnBeginDrag(event);
  // After an accepted press this object already holds Current, so OnDragStart is reached only when
  // nothing does, as when input was switched on after the press.
  if (!inputEnabled || *DragHandlerBase::Current) return;
  *DragHandlerBase::Current = gameObject;
  OnDragStart(event.position);
}

void BoardInputBase::OnDrag(PointerEventData& event) {
  PointerEventReceiver::OnDrag(event);
  if (inputEnabled && HoldsPointer()) OnDragMove(event.position, event.delta);
}

void BoardInputBase::OnEndDrag(PointerEventData& event) {
  PointerEventReceiver::OnEndDrag(event);
  // Does not ask for inputEnabled first: input switched off in mid-drag must still free the
  // pointer.
  if (!HoldsPointer()) return;
  LetGo();
  if (inputEnabled) OnDragEnd(event.position);
}

void BoardInputBase::OnDisable() {
  PointerEventReceiver::OnDisable();
  LetGo();
}

bool BoardInputBase::HoldsPointer() const { return *DragHandlerBase::Current == gameObject; }

void BoardInputBase::LetGo() {
  // A claim made by another control is left alone.
  if (HoldsPointer()) *DragHandlerBase::Current = nullptr;
}

}  // namespace tl
