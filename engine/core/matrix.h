#pragma once

#include "engine/core/quaternion.h"

namespace tl {

/// A transform of space, stored column by column.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  /// Scales, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  /// Projections for a viewer who looks along +z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float near, float far);

  Matrix4x4 operator*(const Matrix4x4& first) const;
  Matrix4x4 Inverse() const;

  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  constexpr Vector3 Translation() const { return {m[12], m[13], m[14]}; }

  /// For transforms without perspective.
  constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Translation(); }

  /// With the perspective divide.
  constexpr Vector3 Project(Vector3 p) const {
    return MultiplyPoint(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
  }

  bool operator==(const Matrix4x4&) const = default;
};

}  // namespace tl
