#pragma once

#include "framework/input/drag_handler_base.h"

namespace tl {

class ClipPanel;

/// Moves a clip panel with a drag, and has it report its middle item when the drag ends.
class ScrollDragMover : public DragHandlerBase {
 public:
  static constexpr int kOnlyX = 0, kOnlyY = 1;

  int axis = kOnlyX;  // any other value: both
  Ref<ClipPanel> panel;
  float dragScale = 100;  // panel units to one world unit

  void OnEndDrag(PointerEventData& eventData) override;

  static void Describe(Type<ScrollDragMover>& type);

 protected:
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;

  virtual void OnMoveBegan() {}
  /// From the start of the drag, in panel units.
  virtual void OnMoved(Vector2 /*offset*/) {}

 private:
  Vector3 dragStartWorld;
  Vector3 panelStartPosition;
};

}  // namespace tl
