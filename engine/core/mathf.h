#pragma once

#include <cmath>

/// Arithmetic on single floats.
namespace tl::Mathf {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

/// `low` wins when the bounds cross.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates toward zero. Defined for every float: it saturates, and not-a-number gives 0.
constexpr int ToInt(float value) {
  constexpr float kLimit = 2147483648.0f;
  if (value != value) return 0;
  return value >= kLimit    ? 2147483647
         : value <= -kLimit ? -2147483647 - 1
                            : static_cast<int>(value);
}
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Halves go to the even integer.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

/// Wraps into 0 <= result < length.
inline float Repeat(float value, float length) {
  const float rest = std::fmod(value, length);
  const float wrapped = rest < 0 ? rest + length : rest;
  return wrapped < length ? wrapped : 0;
}

/// Degrees, the shorter way round. Gives `target` itself on arrival.
inline float MoveTowardsAngle(float current, float target, float maxStep) {
  const float turn = Repeat(target - current + 180, 360) - 180;
  return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

}  // namespace tl::Mathf
