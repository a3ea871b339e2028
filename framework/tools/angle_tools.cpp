/*
 * Converts between directions, angles and rotations, mostly in degrees. The functions keep no
 * state, but they differ in where zero lies, which way they count and what range they return, so
 * one's result is not simply another's input.
 */
#include "framework/tools/angle_tools.h"

namespace tl {

namespace CommonTools {

// Turns counterclockwise for a positive angle: (1, 0) by 90 gives (0, 1).
Vector2 RotateVector(Vector2 vector, float degrees) {
  const float sine = std::sin(DegToRad(degrees)), cosine = std::cos(DegToRad(degrees));
  return {vector.x * cosine - vector.y * sine, vector.y * cosine + vector.x * sine};
}

// Counts counterclockwise from the left: a target to the left gives 0, below 90, to the right 180
// and above 270. `Angle` has no sign, so headings with a positive y are taken from 360.
float AngleBetween(Vector2 from, Vector2 to) {
  const Vector2 heading = to - from;
  const float angle = Angle(heading, Vector2::kLeft);
  return heading.y > 0 ? 360 - angle : angle;
}

float WrapAngle360(float degrees) {
  // `fmod` of an infinity would be NaN. Otherwise -90 gives 270, and 725 gives 5.
  if (std::isinf(degrees)) return 0;
  const float rest = std::fmod(degrees, 360.0f);
  return rest < 0 ? rest + 360 : rest;
}

float DirectionToAngle(float x, float y) {
  constexpr float kDegreesPerRadian = 57.295776f;  // one step below Mathf::kRadToDeg
  // Zero points up and angles grow counterclockwise: (1, 1) gives -45. `atan` cannot tell opposite
  // directions apart, so the lower half is shifted by 180: (1, -1) gives 45 - 180 = -135. Only 0 /
  // 0 makes NaN from finite input, and that becomes 0.
  const float angle = std::atan(x / y) * -kDegreesPerRadian - (y < 0 ? 180.0f : 0.0f);
  return std::isnan(angle) ? 0 : angle;
}

void FaceDirection(const Ref<Transform>& transform, float x, float y, float offset) {
  Vector3 angles = transform->EulerAngles();
  // A zero direction keeps the present z angle, and the offset is still added.
  if (y != 0) {
    angles.z = DirectionToAngle(x, y);
  } else if (x != 0) {
    angles.z = x > 0 ? -90 : 90;
  }
  angles.z += offset;
  transform->SetEulerAngles(angles);
}

// Chooses between the two forms of the target on either side of zero. For current -100 and target
// 200 these are 200 and -160, at distances of 300 and 60, so -160 is returned. A tie goes to the
// lower one.
float NearestEquivalentAngle(float current, float target) {
  const float rest = std::fmod(target, 360.0f);
  const float upper = rest > 0 ? rest : rest + 360;
  const float lower = rest > 0 ? rest - 360 : rest;
  return std::abs(upper - current) < std::abs(lower - current) ? upper : lower;
}

// Takes y first, as `atan2` does. The result lies between 180 and 540: straight right is 360, and
// straight up 270.
float ScreenAngle(float y, float x) { return 360 - std::atan2(y, x) * Mathf::kRadToDeg; }

int OppositeDirection(int code) {
  // Codes pair up as 1 with 2 and 3 with 4; others give 0.
  if (code < 1 || code > 4) return 0;
  return code % 2 == 1 ? code + 1 : code - 1;
}

}  // namespace CommonTools

namespace HelperUtils {

void FaceDirectionIf(const Ref<Transform>& transform, bool flag, float x, float y, float offset) {
  if (flag) CommonTools::FaceDirection(transform, x, y, offset);
}

float AngleByTurn(Vector3 from, Vector3 to) {
  return Angle(from, to) + (Cross(from, to).z > 0 ? 0.0f : 360.0f);
}

Quaternion EulerRadToQuaternion(float x, float y, float z) {
  const auto halfSine = [](double radians) { return std::sin(radians / 2); };
  const auto halfCosine = [](double radians) { return std::cos(radians / 2); };
  const double sx = halfSine(x), sy = halfSine(y), sz = halfSine(z);
  const double cx = halfCosine(x), cy = halfCosine(y), cz = halfCosine(z);
  // These are the parts x, y, z and w of the product qy * qz * qx, so the turn about x acts first,
  // then z, then y. The sums are done in double and narrowed at the end.
  return {static_cast<float>(cx * sy * sz + sx * cy * cz),
          static_cast<float>(cx * sy * cz + sx * cy * sz),
          static_cast<float>(cx * cy * sz - sx * sy * cz),
          static_cast<float>(cx * cy * cz - sx * sy * sz)};
}

}  // namespace HelperUtils

}  // namespace tl
