/*
 * Stores a rectangle of integers in one vector, row after row from the bottom, and answers
 * questions about where values lie. Single-cell access goes through IndexOf, which checks the
 * bounds. The two searches walk the cells in the same order, and callers that compare results rely
 * on it.
 */
#include "game/board/cell_array.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/counted.h"
namespace tl {

CellArray::CellArray(int width, int height)
    : CellArray(width, height, std::vector<int>(static_cast<std::size_t>(width) * height)) {}

CellArray::CellArray(int width, int height, std::vector<int> values)
    : width_(width), height_(height), values_(std::move(values)) {
  if (values_.size() != static_cast<std::size_t>(width) * height) {
    throw std::invalid_argument(fmt::format("{} not fill {} by {} cells",
                                            Counted(values_.size(), "value does", "values do"),
                                            width, height));
  }
}

void CellArray::Replace(int value, int replacement) {
  std::ranges::replace(values_, value, replacement);
}

std::vector<Vector2> CellArray::CellsOf(int value) const {
  std::vector<Vector2> cells;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) == value) cells.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  return cells;
}

std::vector<int> CellArray::DistinctValues() const {
  std::vector<int> distinct;
  // Starting with 0 as seen leaves empty cells out: 0, 5, -1, 5 gives 5, -1.
  std::unordered_set<int> seen = {0};
  for (const int value : values_) {
    if (seen.insert(value).second) distinct.push_back(value);
  }
  return distinct;
}

std::size_t CellArray::IndexOf(int x, int y) const {
  // Without this check an x equal to the width would silently reach the next row.
  if (!Contains(x, y)) throw std::out_of_range(fmt::format("no cell ({}, {})", x, y));
  // With a width of 5, cell (2, 3) is at 3 * 5 + 2 = 17.
  return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace tl
