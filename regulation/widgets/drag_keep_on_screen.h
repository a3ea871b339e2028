#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Lets a panel be dragged about, and brings it back when it is left over an edge of the screen.
/// The panel lies on an overlay canvas, with a fixed size and its pivot in the middle.
class DragKeepOnScreen : public MonoBehaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  Vector2 dragOffset;  // from the pointer to the panel, in screen pixels

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData&) override { SnapBack(); }
  void SnapBack();
};

}  // namespace tl
