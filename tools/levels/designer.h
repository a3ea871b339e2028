#pragma once

#include <cstdint>

#include "tools/levels/board.h"

namespace tl::levels {

struct Brief {
  int drags = 10;             // the difficulty to aim for
  int rounds = 200'000;       // mutations to try
  double temperature = 0.25;  // the loss of score that is readily accepted at first
  std::uint64_t seed = 1;
};

/// Designs a level by simulated annealing. The sketch gives the obstacles; if it has cards too,
/// the search starts from them. The level may fall short of the drags asked for, never exceed them.
/// Throws if the sketch cannot be won.
Board Design(const Board& sketch, const Brief& brief);

}  // namespace tl::levels
