#pragma once

#include "framework/input/drag_handler_base.h"

namespace tl {

/// The base of rotary controls: turns a drag around a centre into an angle and a count of turns.
/// Angles are degrees in 0..360, counter-clockwise from the right.
class PointerComponentBase : public DragHandlerBase {
 public:
  float angleOffset = 0;
  Ref<Transform> rotationCenter;  // by default the control itself
  /// A drag turns the control on from its present angle, instead of snapping it to the pointer.
  bool keepGrabOffset = true;

  float GetPointerAngle(Vector2 position, float offset) const;
  /// As the drag in progress measures it.
  float GetAngle(Vector2 position) const { return GetPointerAngle(position, grabOffset); }

  static void Describe(Type<PointerComponentBase>& type);

 protected:
  /// Only `OnAngleDrag` gets the angle with the grab offset. Passing 0 clockwise adds a turn.
  virtual void OnAngleBegin(int /*turns*/, float /*angle*/) {}
  virtual void OnAngleDrag(int /*turns*/, float /*angle*/) {}
  virtual void OnAngleEnd(int /*turns*/, float /*angle*/) {}
  virtual float GetCurrentAngle() { return 0; }

  void Awake() override;
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;
  void OnDragEnd(Vector2 position) override;

 private:
  float lastAngle = -1;
  int turns = 0;
  float grabOffset = 0;
};

}  // namespace tl
