#pragma once

#include <any>
#include <string>

#include "engine/core/vector.h"

namespace tl {

/// A cell of a grid: column and row as floats, compared exactly.
struct GridPoint {
  float x = 0, y = 0;

  constexpr GridPoint() = default;
  constexpr GridPoint(float column, float row) : x(column), y(row) {}

  /// Truncated toward zero.
  constexpr int X() const { return Mathf::ToInt(x); }
  constexpr int Y() const { return Mathf::ToInt(y); }

  friend constexpr GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr GridPoint operator-(GridPoint a, GridPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr GridPoint operator*(GridPoint a, GridPoint b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr GridPoint operator/(GridPoint a, GridPoint b) { return {a.x / b.x, a.y / b.y}; }
  bool operator==(const GridPoint&) const = default;
  constexpr operator Vector2() const { return {x, y}; }

  /// Throws unless `other` holds a `GridPoint`.
  bool Equals(const std::any& other) const;
  int GetHashCode() const;
  /// "2, 3", with the device's decimal mark.
  std::string ToString() const;
};

}  // namespace tl
