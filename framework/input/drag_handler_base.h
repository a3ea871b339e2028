#pragma once

#include "engine/core/static.h"
#include "framework/behaviour/pointer_event_receiver.h"

namespace tl {

/// Turns drag events into three hooks with screen positions, and lets only one object in the whole
/// game be dragged at a time.
class DragHandlerBase : public PointerEventReceiver {
 public:
  /// The object being dragged. Whatever else holds the pointer may set it, to keep drags out.
  static inline Static<Ref<GameObject>> Current;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);

  /// Where the main camera's ray through the point meets the plane z = 0.
  static Vector3 ScreenToWorld(Vector2 screenPoint);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  static void Describe(Type<DragHandlerBase>& type);

 protected:
  virtual void OnDragStart(Vector2 /*position*/) {}
  virtual void OnDragMove(Vector2 /*position*/, Vector2 /*delta*/) {}
  virtual void OnDragEnd(Vector2 /*position*/) {}
  virtual void OnInteractableChanged() {}

  void OnDisable() override;

 private:
  /// Whether this object held `Current`.
  bool ReleaseCurrent();

  bool interactable = true;
  bool began_ = false;  // this component, not another on its object, took `Current`
};

}  // namespace tl
