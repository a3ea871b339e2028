#pragma once

#include "engine/core/mathf.h"

namespace tl {

/// Vectors whose squared distance is below this compare equal.
inline constexpr float kVectorTolerance = 9.9999994e-11f;

/// A point or direction in the plane, y upward. Equality is approximate.
struct Vector2 {
  float x = 0, y = 0;

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < kVectorTolerance;
  }
  friend constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// Component by component.
  friend constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  static const Vector2 kZero, kOne, kUp, kDown, kLeft, kRight;
};
inline constexpr Vector2 Vector2::kZero{0, 0}, Vector2::kOne{1, 1}, Vector2::kUp{0, 1},
    Vector2::kDown{0, -1}, Vector2::kLeft{-1, 0}, Vector2::kRight{1, 0};

/// A point or direction in space: x right, y up, z away from the viewer. Equality is approximate.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float right, float up, float away) : x(right), y(up), z(away) {}
  constexpr Vector3(Vector2 plane, float away = 0) : x(plane.x), y(plane.y), z(away) {}

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.XY() + b.XY(), a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.XY() - b.XY(), a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.XY() * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.XY() / s, a.z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < kVectorTolerance;
  }
  friend constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  friend constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  static const Vector3 kZero, kOne, kUp, kRight, kForward;
};
inline constexpr Vector3 Vector3::kZero{0, 0, 0}, Vector3::kOne{1, 1, 1}, Vector3::kUp{0, 1, 0},
    Vector3::kRight{1, 0, 0}, Vector3::kForward{0, 0, 1};

/// Four plain floats: borders, shader values.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vector4&) const = default;
};

/// A half-line; `direction` has unit length.
struct Ray {
  Vector3 origin, direction;
  constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

/// For floats, vectors and colours alike. `t` is clamped to 0..1.
template <class V>
constexpr V Lerp(V from, V to, float t) {
  return from + (to - from) * Mathf::Clamp01(t);
}

template <class V>
float Distance(V a, V b) {
  return (a - b).Magnitude();
}

/// Unit length, or zero for a vector too short to have a direction.
template <class V>
V Normalized(V vector) {
  const float length = vector.Magnitude();
  return length > 1e-5f ? vector / length : V{};
}

/// The unsigned angle in degrees, 0..180; 0 when either vector has no length.
template <class V>
float Angle(V a, V b) {
  const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (lengths < 1e-15f) return 0;
  return std::acos(Mathf::Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::kRadToDeg;
}

/// Equal to the last bit, where `==` allows for rounding: for telling whether anything changed.
constexpr bool Identical(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool Identical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

template <class V>
V MoveTowards(V current, V target, float maxStep) {
  const float distance = Distance(current, target);
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) / distance * maxStep;
}

}  // namespace tl
