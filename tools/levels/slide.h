#pragma once

#include <span>
#include <vector>

#include "tools/levels/cell_set.h"

namespace tl::levels {

/// Finds every place that one card can reach in one drag. Reuse it: it keeps its memory.
class Slide {
 public:
  struct Place {
    CellSet cells;
    int previous;  // the index of the place that is one step before
    Step step;
  };

  /// The places other than the card's own, nearest first. Valid until the next call.
  std::span<const Place> Explore(const CellSet& card, const CellSet& free);

  /// The fewest steps to a place that the last `Explore` found.
  std::vector<Step> StepsTo(const CellSet& cells) const;

 private:
  std::vector<Place> places_;
};

}  // namespace tl::levels
