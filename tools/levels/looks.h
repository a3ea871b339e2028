#pragma once

#include "tools/levels/board.h"

// The designer's taste. Costs are in drags: a cost of 1 is worth one drag of difficulty.
namespace tl::levels {

/// Whether a card may be cut to this shape: a rectangle, L, T, S or U of a handy size.
bool IsCardShape(const CellSet& shape);

/// Low for a well filled board of chunky, varied cards, two of them wide enough for a caption.
double CardsCost(const Board& board);

/// Low for an opening position whose free cells form a few channels and leave both ends open.
double OpeningCost(const CellSet& free);

/// Low for a won position whose path winds.
double EndingCost(const CellSet& free);

}  // namespace tl::levels
