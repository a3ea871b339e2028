/*
 * Measures shapes mostly by shifting whole sets and combining them, which tests all cells at once.
 * A cell stays in the overlap of a shape and its shifted copy just when its neighbour on the side
 * shifted from is there too. Cells shifted off the board vanish, so no shape wraps round an edge.
 */
#include "tools/levels/shape.h"

#include <algorithm>

namespace tl::levels {
namespace {

/// The top left cells of all solid rectangles of this size in the shape.
CellSet BlockCorners(CellSet shape, int width, int height) {
  // A row of cells 4, 5, 6 leaves 4, 5 after one round and 4 after two, the corner for a width of
  // 3.
  for (int i = 1; i < width; ++i) shape = shape & shape.Moved(Step::Left);
  for (int i = 1; i < height; ++i) shape = shape & shape.Moved(Step::Up);
  return shape;
}

}  // namespace

CellSet CellsOf(const Box& box) {
  CellSet cells;
  for (int row = std::max(box.row, 0); row < std::min(box.row + box.height, kRows); ++row) {
    const int end = std::min(box.column + box.width, kColumns);
    for (int column = std::max(box.column, 0); column < end; ++column) {
      cells |= CellSet::Of(CellAt(column, row));
    }
  }
  return cells;
}

Box BoundsOf(const CellSet& shape) {
  const int top = shape.First() / kColumns;
  int left = kColumns;
  int right = 0;
  int bottom = 0;
  for (CellSet rest = shape; !rest.Empty(); rest = rest - CellSet::Of(rest.First())) {
    left = std::min(left, rest.First() % kColumns);
    right = std::max(right, rest.First() % kColumns);
    bottom = rest.First() / kColumns;
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

bool IsOnePiece(const CellSet& shape) {
  return !shape.Empty() && shape.JoinedTo(CellSet::Of(shape.First())) == shape;
}

bool HasHole(const CellSet& shape) {
  const CellSet rim = CellSet::All() - CellsOf({1, 1, kColumns - 2, kRows - 2});
  const CellSet around = CellSet::All() - shape;
  // Outside cells that cannot reach the board's rim side to side are shut in; a pocket that opens
  // onto the rim is no hole.
  return around.JoinedTo(rim) != around;
}

bool HoldsBlock(const CellSet& shape, int width, int height) {
  return !BlockCorners(shape, width, height).Empty();
}

bool HoldsCaption(const CellSet& shape) {
  return HoldsBlock(shape, 3, 2) || HoldsBlock(shape, 2, 3);
}

int CountNotches(const CellSet& shape) {
  int notches = 0;
  for (const Step across : {Step::Left, Step::Right}) {
    for (const Step along : {Step::Up, Step::Down}) {
      // An elbow has a neighbour across and one along; it marks a notch if the diagonal cell
      // between those two is missing.
      const CellSet elbows = shape & shape.Moved(across) & shape.Moved(along);
      notches += (elbows - shape.Moved(across).Moved(along)).Count();
    }
  }
  return notches;
}

CellSet ThinCells(const CellSet& shape) {
  // A corner at cell 0 grows to 0, 1 and then to 0, 1, 16, 17, its whole block.
  CellSet thick = BlockCorners(shape, 2, 2);
  thick |= thick.Moved(Step::Right);
  thick |= thick.Moved(Step::Down);
  return shape - thick;
}

}  // namespace tl::levels
