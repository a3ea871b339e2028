#pragma once

#include "engine/core/ref.h"
#include "engine/input/input_device.h"

// What the event system tells its handlers.

namespace tl {

class Camera;
class GameObject;

/// One object under a screen point, and where it stands in the drawing order.
struct RaycastResult {
  Ref<GameObject> gameObject = {};
  Ref<Camera> camera = {};  // none on an overlay, which lies above every camera
  int sortingLayer = 0;     // as `Layers::SortingLayerValue` gives it
  int sortingOrder = 0;
  float distance = 0;  // along the camera's view
};

struct BaseEventData {
  virtual ~BaseEventData() = default;

  /// From `OnUpdateSelected`: the object has taken this frame's keys, so they do not also move,
  /// submit or cancel.
  void Use() { used = true; }

  bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down };

struct AxisEventData : BaseEventData {
  MoveDirection moveDir = MoveDirection::Left;
  Vector2 moveVector;
};

/// One finger, or the mouse with one of its buttons. Positions are screen pixels.
struct PointerEventData : BaseEventData {
  using InputButton = MouseButton;

  int pointerId = InputEvent::kMouse;
  InputButton button = InputButton::Left;

  Vector2 position;
  Vector2 delta;  // since the last `OnDrag`, or since the press for the first
  Vector2 pressPosition;
  Vector2 scrollDelta;  // notches

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  Ref<GameObject> pointerPress;  // gets down and up
  Ref<GameObject> pointerClick;  // gets the click, if the release is over it too
  Ref<GameObject> pointerDrag;

  bool dragging = false;
  /// Clear it in `OnInitializePotentialDrag` to be dragged from the first pixel.
  bool useDragThreshold = true;

  /// For `RectTransformUtility`; none on an overlay.
  const Ref<Camera>& PressEventCamera() const { return pointerPressRaycast.camera; }
};

}  // namespace tl
