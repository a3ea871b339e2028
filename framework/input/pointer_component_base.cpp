/*
 * Measures the pointer's angle around a centre through a drag and counts how often it passes 0.
 * The start fixes the grab offset, each move compares the new angle with `lastAngle` to adjust
 * `turns`, and subclasses receive both in the angle hooks.
 */
#include "framework/input/pointer_component_base.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/tools/angle_tools.h"

namespace tl {

REGISTER_TYPE(PointerComponentBase, DragHandlerBase);

namespace {

/// A step between these two sectors is taken to have passed through 0.
bool JumpsUp(float from, float to) { return from <= 90 && to >= 300; }

}  // namespace

void PointerComponentBase::Describe(Type<PointerComponentBase>& type) {
  type.Field("angleOffset", &PointerComponentBase::angleOffset)
      .Field("rotationCenter", &PointerComponentBase::rotationCenter)
      .Field("keepGrabOffset", &PointerComponentBase::keepGrabOffset);
}

void PointerComponentBase::Awake() {
  DragHandlerBase::Awake();
  if (!rotationCenter) rotationCenter = transform;
}

float PointerComponentBase::GetPointerAngle(Vector2 position, float offset) const {
  const float heading =
      CommonTools::AngleBetween(ScreenToWorld(position).XY(), rotationCenter->Position().XY());
  return CommonTools::WrapAngle360(heading + angleOffset - offset);
}

void PointerComponentBase::OnDragStart(Vector2 position) {
  const float angle = GetPointerAngle(position, 0);
  // Grabbed at 100 while the control stands at 30, the offset is 70, so a pointer at 120 gives 50.
  // `GetCurrentAngle` must be overridden for this, as the base answers 0.
  grabOffset = keepGrabOffset ? angle - GetCurrentAngle() : 0;
  // `GetAngle` subtracts `grabOffset`, so this has to follow the line that sets it.
  lastAngle = GetAngle(position);
  turns = 0;
  OnAngleBegin(turns, angle);
  Debug::Log("turning {}", gameObject->name);
}

void PointerComponentBase::OnDragMove(Vector2 position, Vector2) {
  const float angle = GetAngle(position);
  // From 10 to 350 adds a turn, and from 350 to 10 the next line takes one away.
  if (lastAngle > 0 && JumpsUp(lastAngle, angle)) ++turns;
  if (JumpsUp(angle, lastAngle)) --turns;
  lastAngle = angle;
  OnAngleDrag(turns, angle);
}

void PointerComponentBase::OnDragEnd(Vector2 position) {
  // Cleared first, so that the end hook gets the pointer's own angle.
  grabOffset = 0;
  OnAngleEnd(turns, GetAngle(position));
}

}  // namespace tl
