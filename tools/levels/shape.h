#pragma once

#include "tools/levels/cell_set.h"

// Measures of a set of cells as a piece of cut paper.
namespace tl::levels {

struct Box {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
};

/// The cells of the box that lie on the board.
CellSet CellsOf(const Box& box);

/// The smallest box around a shape, which must not be empty.
Box BoundsOf(const CellSet& shape);

bool IsOnePiece(const CellSet& shape);

/// Whether the shape shuts in a cell that is not its own.
bool HasHole(const CellSet& shape);

/// Whether a solid rectangle of this size fits inside the shape.
bool HoldsBlock(const CellSet& shape, int width, int height);

/// Whether the back of a card of this shape has room for a caption.
bool HoldsCaption(const CellSet& shape);

/// The inward corners of the outline: none for a rectangle, one for an L, two for a T, S or U.
int CountNotches(const CellSet& shape);

/// The cells that are in no solid 2x2 block of the shape.
CellSet ThinCells(const CellSet& shape);

}  // namespace tl::levels
