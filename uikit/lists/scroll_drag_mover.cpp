/*
 * Turns a drag into positions for the panel: the start of the drag fixes two reference points, and
 * each move is measured from them, so rounding errors do not build up.
 */
#include "uikit/lists/scroll_drag_mover.h"

#include "engine/core/describe.h"
#include "uikit/lists/clip_panel.h"

namespace tl {

REGISTER_TYPE(ScrollDragMover, DragHandlerBase);

void ScrollDragMover::Describe(Type<ScrollDragMover>& type) {
  type.Field("axis", &ScrollDragMover::axis)
      .Field("panel", &ScrollDragMover::panel)
      .Field("dragScale", &ScrollDragMover::dragScale);
}

void ScrollDragMover::OnDragStart(Vector2 position) {
  dragStartWorld = ScreenToWorld(position);
  if (panel) panelStartPosition = panel->LocalPosition();
  OnMoveBegan();
}

void ScrollDragMover::OnDragMove(Vector2 position, Vector2) {
  // At the default scale, half a world unit moves the panel by 50.
  Vector3 offset = (ScreenToWorld(position) - dragStartWorld) * dragScale;
  if (axis == kOnlyY) offset.x = 0;
  if (axis == kOnlyX) offset.y = 0;
  if (panel) panel->MoveTo(panelStartPosition + offset);
  OnMoved(offset.XY());
}

void ScrollDragMover::OnEndDrag(PointerEventData& eventData) {
  DragHandlerBase::OnEndDrag(eventData);
  if (panel) panel->CenterOnMiddleItem();
}

}  // namespace tl
