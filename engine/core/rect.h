/*
 * Holds a rectangle as a corner and a size, and derives its edges, centre and inner points from
 * them on each call.
 */
#pragma once

#include "engine/core/vector.h"

namespace tl {

/// An axis-aligned rectangle; (x, y) is its lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }

  /// (0, 0) is the lower-left corner, (1, 1) the upper-right.
  constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Scale(Size(), fraction); }

  // The left and lower edges belong to the rectangle, the right and upper ones do not. With x = 0
  // and width = 10, 0 is inside and 10 is outside, and an empty rectangle contains nothing.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax();
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace tl
