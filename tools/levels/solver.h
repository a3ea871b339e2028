#pragma once

#include <vector>

#include "tools/levels/board.h"

namespace tl::levels {

inline constexpr int kStateLimit = 1'000'000;

enum class Verdict { Solved, Unsolvable, TooManyStates };

struct Solution {
  Verdict verdict = Verdict::Unsolvable;
  std::vector<Drag> drags;  // no shorter list wins
  int states = 0;           // the positions that the search looked at
};

/// Finds a win in the fewest drags, by an exact breadth-first search.
Solution Solve(const Board& board, int state_limit = kStateLimit);

}  // namespace tl::levels
