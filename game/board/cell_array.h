#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace tl {

/// Cells by whole coordinates, each step one cell up, down, left or right.
using CellPath = std::vector<Vector2>;

/// The middle of the cell whose lower-left corner is `cell`. One cell is one world unit.
constexpr Vector3 CellCenter(Vector2 cell) { return cell + Vector2{0.5f, 0.5f}; }

/// A rectangle of integers, one to a cell; row 0 is the bottom row.
class CellArray {
 public:
  CellArray() = default;
  CellArray(int width, int height);
  /// `values` holds the rows one after another.
  CellArray(int width, int height, std::vector<int> values);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<int>& Values() const { return values_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  /// Both throw outside the rectangle.
  int At(int x, int y) const { return values_[IndexOf(x, y)]; }
  void Set(int x, int y, int value) { values_[IndexOf(x, y)] = value; }

  void Replace(int value, int replacement);

  /// The cells that hold `value`: rows from the bottom up, each from left to right.
  std::vector<Vector2> CellsOf(int value) const;
  /// The values other than 0, each once, as that same walk first meets them.
  std::vector<int> DistinctValues() const;

  bool operator==(const CellArray&) const = default;

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_ = 0, height_ = 0;
  std::vector<int> values_;
};

}  // namespace tl
