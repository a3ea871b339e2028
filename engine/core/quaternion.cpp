/*
 * Builds, combines and applies rotations, mostly by converting to a double-precision glm
 * quaternion and narrowing the result to floats. Rotating a point is worked directly in floats.
 */
#include "engine/core/quaternion.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tl {
namespace {

// Worked in double, so that right angles and round trips come out exact as floats.
glm::dquat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }

Quaternion FromGlm(const glm::dquat& q) {
  const glm::quat narrow(q);
  return {narrow.x, narrow.y, narrow.z, narrow.w};
}

glm::dquat Turn(double degrees, glm::dvec3 axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

// The rightmost factor acts first, which gives the order z, x, y. EulerAngles relies on this same
// order.
Quaternion Quaternion::Euler(Vector3 degrees) {
  return FromGlm(Turn(degrees.y, {0, 1, 0}) * Turn(degrees.x, {1, 0, 0}) *
                 Turn(degrees.z, {0, 0, 1}));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  // A zero axis has no direction, so the result is the identity.
  if (unit == Vector3::kZero) return {};
  return FromGlm(Turn(degrees, {unit.x, unit.y, unit.z}));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), double{Mathf::Clamp01(t)}));
}

Vector3 Quaternion::EulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
  // Rounding can carry the value just past 1, where asin would give NaN.
  const double sinX = glm::clamp(-m[2][1], -1.0, 1.0);
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  const bool locked = std::abs(sinX) > 0.9999999;
  const glm::vec3 angles(glm::degrees(glm::dvec3(
      std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
      locked ? 0 : std::atan2(m[0][1], m[1][1]))));
  return WrapEuler({angles.x, angles.y, angles.z});
}

Quaternion Quaternion::operator*(Quaternion first) const {
  return FromGlm(ToGlm(*this) * ToGlm(first));
}

// Expands q * p * inverse(q) for a unit quaternion. A quarter turn about y takes (1, 0, 0) to (0,
// 0, -1): `twice` is (0, 0, -1.414), and the two added terms are (0, 0, -1) and (-1, 0, 0).
Vector3 Quaternion::operator*(Vector3 point) const {
  const Vector3 axis{x, y, z};
  const Vector3 twice = Cross(axis, point) * 2;
  return point + twice * w + Cross(axis, twice);
}

Vector3 WrapEuler(Vector3 degrees) {
  return {Mathf::Repeat(degrees.x, 360), Mathf::Repeat(degrees.y, 360),
          Mathf::Repeat(degrees.z, 360)};
}

}  // namespace tl
