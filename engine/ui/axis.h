#pragma once

#include "engine/core/vector.h"

namespace tl {

/// Lets one piece of code serve both directions of a rectangle.
enum class Axis { Horizontal, Vertical };

inline constexpr Axis kBothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float Along(Axis axis, Vector2 vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// `vector` with its component along the axis replaced.
constexpr Vector2 WithAlong(Axis axis, Vector2 vector, float value) {
  return axis == Axis::Horizontal ? Vector2{value, vector.y} : Vector2{vector.x, value};
}

}  // namespace tl
