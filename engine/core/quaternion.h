#pragma once

#include "engine/core/vector.h"

namespace tl {

/// A rotation. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  /// The shorter way; `t` is clamped to 0..1.
  static Quaternion Slerp(Quaternion from, Quaternion to, float t);

  /// Each angle in 0..360.
  Vector3 EulerAngles() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  Quaternion operator*(Quaternion first) const;
  Vector3 operator*(Vector3 point) const;
  bool operator==(const Quaternion&) const = default;
};

/// Wraps each of three angles into 0..360.
Vector3 WrapEuler(Vector3 degrees);

}  // namespace tl
