#pragma once

#include "engine/scene/layers.h"
#include "framework/input/drag_handler_base.h"

namespace tl {

/// Moves its object, or a copy of it, with the pointer, and reports the collider that lies under
/// it.
class DraggableObject : public DragHandlerBase {
 public:
  bool dragCopy = false;  // the copy is destroyed at the drop
  bool keepGrabOffset = true;
  int dropLayers = Layers::kEverything;
  /// When set, the drop is looked for under it instead of under the pointer.
  Ref<Transform> dropProbe;

  void SetDraggedCollidersEnabled(bool on);
  Ref<GameObject> PickUnderPointer(Vector2 position) const;
  Ref<GameObject> GetObjectUnderPointer(Vector2 position) const {
    return PickUnderPointer(position);
  }
  /// Puts what was dragged back where the object woke.
  void ResetPosition();

  static void Describe(Type<DraggableObject>& type);

 protected:
  virtual void OnPicked(const Ref<GameObject>& /*object*/) {}
  virtual void OnMoved(const Ref<GameObject>& /*object*/, const Ref<GameObject>& /*under*/) {}
  virtual void OnDropped(const Ref<GameObject>& /*object*/, const Ref<GameObject>& /*under*/) {}

  void Awake() override;
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;
  void OnDragEnd(Vector2 position) override;

 private:
  void Follow(Vector2 position);

  Ref<Transform> dragged;
  Vector3 grabOffset;
  Vector3 startLocalPosition;
};

}  // namespace tl
