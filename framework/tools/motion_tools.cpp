/*
 * Moves and turns transforms by one frame's step. The pure functions compute a new position from a
 * blend factor or a step length, and the transform versions write that position and report
 * arrival. They are meant to be called once per frame, because the speed-based steps scale with
 * the time since the last one.
 */
#include "framework/tools/motion_tools.h"

#include "engine/core/time.h"

namespace tl::HelperUtils {

namespace {

bool PlaceAndCheck(Transform& transform, Vector3 position, Vector3 target) {
  constexpr float kArrivalDistance = 0.01f;
  transform.SetPosition(position);
  return Distance(position, target) < kArrivalDistance;
}

// Turns a speed into the fraction of the remaining way covered this frame, with 0 at the target to
// avoid dividing by zero. At distance 10, speed 5 and 0.1 seconds it gives 0.05, which MoveTowards
// blends into 0.5 units, while StepTowards takes it as a length of 0.05 units.
float StepOverDistance(Vector3 current, Vector3 target, float speed) {
  const float distance = Distance(current, target);
  return distance > 0 ? Time::DeltaTime() * speed / distance : 0;
}

}  // namespace

Vector3 MoveTowards(Vector3 current, Vector3 target, float speed) {
  return Lerp(current, target, StepOverDistance(current, target, speed));
}

Vector3 StepTowards(Vector3 current, Vector3 target, float speed) {
  return tl::MoveTowards(current, target, StepOverDistance(current, target, speed));
}

bool MoveTransformTowards(const Ref<Transform>& transform, Vector3 target, float speed) {
  return PlaceAndCheck(*transform, MoveTowards(transform->Position(), target, speed), target);
}

bool LerpTransformTowards(const Ref<Transform>& transform, Vector3 target, float factor) {
  return PlaceAndCheck(*transform, Lerp(transform->Position(), target, factor), target);
}

void Spin(const Ref<Transform>& transform, int direction, float degreesPerSecond) {
  if (direction == 0) return;
  transform->Rotate({0, 0, direction > 0 ? 1.0f : -1.0f}, Time::DeltaTime() * degreesPerSecond);
}

}  // namespace tl::HelperUtils
