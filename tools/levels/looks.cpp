/*
 * Puts prices on a board's looks as sums of weighted counts. The limits on a card's shape are
 * hard, while the costs only weigh one board against another. Cards are priced apart from
 * positions: a drag moves the free cells but keeps their number, so the cards' cost stays the same
 * all through a solution.
 */
#include "tools/levels/looks.h"

#include <algorithm>
#include <tuple>

#include "tools/levels/shape.h"

namespace tl::levels {
namespace {

constexpr int kSmallestCard = 2;
constexpr int kLargestCard = 12;
constexpr int kLongestSide = 5;
constexpr int kMostNotches = 2;
constexpr int kPlainCardCells = 9;  // larger cards begin to hog the board
constexpr int kFreeCellsAllowed = 28;
constexpr int kWindingPathSteps = 23;

constexpr double kNotchCost = 0.04;  // times the square of a card's notches
constexpr double kThinCellCost = 0.05;
constexpr double kNoPictureCost = 0.3;
constexpr double kLargeCellCost = 0.15;
constexpr double kTwinCost = 0.07;  // each pair of cards cut alike
constexpr double kSpareCellCost = 0.4;
constexpr double kNoCaptionCost = 5;
constexpr double kPocketCost = 0.15;
constexpr double kPinholeCost = 0.25;
constexpr double kCoveredEndCost = 1;
constexpr double kShortcutCost = 0.12;  // each step by which a path is shorter than a winding one

// A 3x3 card costs nothing; a strip of four cells pays 4 * 0.05 for thin cells and 0.3 for holding
// no 2x2 block, 0.5 in all.
double ShapeCost(const CellSet& card) {
  const int notches = CountNotches(card);
  return kNotchCost * notches * notches + kThinCellCost * ThinCells(card).Count() +
         kLargeCellCost * std::max(0, card.Count() - kPlainCardCells) +
         (HoldsBlock(card, 2, 2) ? 0 : kNoPictureCost);
}

}  // namespace

bool IsCardShape(const CellSet& shape) {
  // This comes first because BoundsOf must not be given an empty shape.
  if (shape.Count() < kSmallestCard || shape.Count() > kLargestCard) return false;
  const Box bounds = BoundsOf(shape);
  return std::max(bounds.width, bounds.height) <= kLongestSide &&
         CountNotches(shape) <= kMostNotches && IsOnePiece(shape);
}

double CardsCost(const Board& board) {
  double cost = kSpareCellCost * std::max(0, board.FreeCells().Count() - kFreeCellsAllowed);
  int captions = 0;
  std::vector<std::tuple<int, int, int>> cuts;
  for (const CellSet& card : board.cards) {
    const Box bounds = BoundsOf(card);
    const std::tuple cut(bounds.width, bounds.height, card.Count());
    // Each card is charged for the equal cuts before it, so three alike pay for 0 + 1 + 2 pairs,
    // or 0.21.
    cost += ShapeCost(card) + kTwinCost * static_cast<double>(std::ranges::count(cuts, cut));
    cuts.push_back(cut);
    captions += HoldsBlock(card, 3, 2);
  }
  return cost + kNoCaptionCost * std::max(0, kNamedCards - captions);
}

double OpeningCost(const CellSet& free) {
  double cost = kCoveredEndCost * ((kEntrance | kExit) - free).Count() +
                kPinholeCost * (free - free.Neighbours()).Count();
  for (CellSet rest = free; !rest.Empty(); rest = rest - rest.JoinedTo(CellSet::Of(rest.First()))) {
    cost += kPocketCost;
  }
  return cost;
}

double EndingCost(const CellSet& free) {
  CellSet reached = kEntrance;
  // The reach grows by one cell a round, so a straight path of 15 steps costs 0.12 * (23 - 15) =
  // 0.96, and one of 23 or more costs nothing.
  for (int steps = 0; steps < kWindingPathSteps; ++steps) {
    if (reached.Meets(kExit)) return kShortcutCost * (kWindingPathSteps - steps);
    reached |= reached.Neighbours() & free;
  }
  return 0;
}

}  // namespace tl::levels
