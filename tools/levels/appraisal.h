#pragma once

#include <optional>
#include <vector>

#include "tools/levels/board.h"

namespace tl::levels {

/// The best puzzle that a set of cards makes.
struct Appraisal {
  std::vector<Board> line;  // a shortest win, position by position; the opening is the first
  int states = 0;           // all the positions that the cards can reach
  double score = 0;

  int Drags() const { return static_cast<int>(line.size()) - 1; }
};

/// Maps every position that the board can reach, and opens the puzzle at the tidiest one that is
/// `drags` from a win, or as far from one as any is. None if there is no win, or if there are
/// more positions than the limit.
std::optional<Appraisal> Appraise(const Board& board, int drags, int state_limit);

/// No board whose cards have this cost can score more.
double BestPossibleScore(double cards_cost, int drags);

}  // namespace tl::levels
