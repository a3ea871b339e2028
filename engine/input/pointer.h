#pragma once

#include <vector>

#include "engine/input/event_data.h"

namespace tl {

/// One finger or mouse button from its press to its release, told to the objects it concerns.
class PointerPress {
 public:
  /// Pixels that a pointer moves before it drags.
  static constexpr float kDragThreshold = 6;

  PointerPress(const InputEvent& press, const RaycastResult& hit);

  bool IsOf(int finger) const { return data_.pointerId == finger; }
  bool IsOf(int finger, MouseButton button) const { return IsOf(finger) && data_.button == button; }

  void Begin();
  void MoveTo(Vector2 position);
  /// Over nothing, there is neither a click nor a drop.
  void End(const RaycastResult& over);

 private:
  void BeginDrag();

  PointerEventData data_;
};

/// What the mouse or one finger is over, for enter and exit.
class PointerHover {
 public:
  explicit PointerHover(int finger) { data_.pointerId = finger; }

  int Finger() const { return data_.pointerId; }
  void SetPosition(Vector2 position) { data_.position = position; }

  /// Looks again at what lies under the pointer.
  const RaycastResult& Refresh();
  void Leave() { MoveOver({}); }
  void Scroll(Vector2 notches);

 private:
  void MoveOver(const RaycastResult& hit);

  PointerEventData data_;
  std::vector<Ref<GameObject>> entered_;  // innermost first
};

}  // namespace tl
