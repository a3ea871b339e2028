#pragma once

#include "engine/scene/transform.h"

/// One frame's worth of movement. Speeds are per second of game time.
namespace tl::HelperUtils {

/// Along the straight line, never past the target. While time stands still, so does the point.
Vector3 MoveTowards(Vector3 current, Vector3 target, float speed);

/// The step is divided by the distance, so it grows on the way in.
Vector3 StepTowards(Vector3 current, Vector3 target, float speed);

/// Both move in world space, and say whether the transform is now within 0.01 of the target.
bool MoveTransformTowards(const Ref<Transform>& transform, Vector3 target, float speed);
bool LerpTransformTowards(const Ref<Transform>& transform, Vector3 target, float factor);

/// About the object's own z axis, in the sense of `direction`'s sign.
void Spin(const Ref<Transform>& transform, int direction, float degreesPerSecond);

}  // namespace tl::HelperUtils
