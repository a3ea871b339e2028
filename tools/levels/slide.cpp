#include "tools/levels/slide.h"

#include <algorithm>

namespace tl::levels {

std::span<const Slide::Place> Slide::Explore(const CellSet& card, const CellSet& free) {
  const CellSet blocked = CellSet::All() - free - card;
  CellSet seen = CellSet::Of(card.First());  // a place is known by its first cell
  places_.assign(1, {card, 0, {}});
  for (int index = 0; index < std::ssize(places_); ++index) {
    const CellSet from = places_[index].cells;
#pragma GCC unroll 4  // with the step a constant, each move is a few shifts
    for (const Step step : kSteps) {
      if (!from.CanMove(step, blocked)) continue;
      const CellSet to = from.Moved(step);
      if (seen.Has(to.First())) continue;
      seen |= CellSet::Of(to.First());
      places_.push_back({to, index, step});
    }
  }
  return std::span(places_).subspan(1);
}

std::vector<Step> Slide::StepsTo(const CellSet& cells) const {
  std::vector<Step> steps;
  auto index = std::ranges::find(places_, cells, &Place::cells) - places_.begin();
  for (; index != 0; index = places_.at(index).previous) steps.push_back(places_.at(index).step);
  std::ranges::reverse(steps);
  return steps;
}

}  // namespace tl::levels
