#pragma once

#include "engine/scene/transform.h"

// Angles, in degrees unless said otherwise.

namespace tl {

namespace CommonTools {

constexpr float DegToRad(float degrees) { return degrees * Mathf::kPi / 180; }
constexpr float RadToDeg(float radians) { return radians * 180 / Mathf::kPi; }

/// Counter-clockwise.
Vector2 RotateVector(Vector2 vector, float degrees);

/// The heading from one point to the other: 0 is left, 90 down, 180 right and 270 up.
float AngleBetween(Vector2 from, Vector2 to);

/// Into 0..360. An infinite angle gives 0.
float WrapAngle360(float degrees);

/// The turn about z that points an object's up along (x, y).
float DirectionToAngle(float x, float y);
/// With no direction the object keeps its angle, plus the offset.
void FaceDirection(const Ref<Transform>& transform, float x, float y, float offset = 0);

/// Of the two ways to write `target` within one turn either side of 0, the one nearer `current`.
float NearestEquivalentAngle(float current, float target);

/// Clockwise from the right, in 180..540.
float ScreenAngle(float y, float x);

/// Codes 1 and 2 are opposites, and so are 3 and 4. Any other gives 0.
int OppositeDirection(int code);

}  // namespace CommonTools

namespace HelperUtils {

using CommonTools::DirectionToAngle;

void FaceDirectionIf(const Ref<Transform>& transform, bool flag, float x, float y, float offset);

/// The unsigned angle, plus 360 unless the turn is counter-clockwise about z.
float AngleByTurn(Vector3 from, Vector3 to);

constexpr Quaternion MakeQuaternion(float x, float y, float z, float w) { return {x, y, z, w}; }
/// Radians, applied about x, then z, then y.
Quaternion EulerRadToQuaternion(float x, float y, float z);

}  // namespace HelperUtils

}  // namespace tl
