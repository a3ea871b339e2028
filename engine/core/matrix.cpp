/*
 * Builds transforms and projections, leaving projections, products and inverses to glm. Both sides
 * keep sixteen floats column by column, so a plain copy converts between them.
 */
#include "engine/core/matrix.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tl {
namespace {

Matrix4x4 FromGlm(const glm::mat4& source) {
  Matrix4x4 result;
  std::copy_n(glm::value_ptr(source), 16, result.m);
  return result;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is where a unit axis lands. Unrotated, with scale.x 2 and
  // position.x 5, the point (1, 0, 0) goes to x = 2 + 5 = 7.
  const Vector3 x = rotation * Vector3::kRight * scale.x;
  const Vector3 y = rotation * Vector3::kUp * scale.y;
  const Vector3 z = rotation * Vector3::kForward * scale.z;
  const Vector3 p = position;
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near,
                           float far) {
  // Depth runs from -1 at `near` to 1 at `far`.
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float near, float far) {
  return FromGlm(glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, near, far));
}

// The right-hand matrix acts on a point first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  return FromGlm(glm::make_mat4(m) * glm::make_mat4(first.m));
}

Matrix4x4 Matrix4x4::Inverse() const { return FromGlm(glm::inverse(glm::make_mat4(m))); }

}  // namespace tl
