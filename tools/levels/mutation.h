#pragma once

#include <random>

#include "tools/levels/board.h"

namespace tl::levels {

using Random = std::mt19937_64;

/// A whole number from 0 to `count` - 1.
inline int Roll(Random& random, int count) { return static_cast<int>(random() % count); }

/// The board with a few cards recut, added or taken away. Obstacles stay as they are.
Board Mutate(const Board& board, Random& random);

}  // namespace tl::levels
