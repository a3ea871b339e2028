#include "tools/levels/designer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "tools/levels/appraisal.h"
#include "tools/levels/looks.h"
#include "tools/levels/mutation.h"
#include "tools/levels/shape.h"

namespace tl::levels {
namespace {

constexpr int kPackingRounds = 20'000;
constexpr int kPackingAttempts = 100;
constexpr double kPackingTemperature = 0.1;
constexpr double kPackingFreeCellCost = 0.3;
constexpr double kLastTemperature = 0.04;
constexpr int kMostStates = 4'000;
constexpr int kSpareStates = 150;  // a mutant may have half as many again as its parent, and these

/// The loss of score that this round will accept.
double Tolerance(double temperature, Random& random) {
  return temperature * std::exponential_distribution<double>()(random);
}

/// Fills an empty board with cards, keeping a path open.
Board Pack(Board board, Random& random) {
  const auto cost = [](const Board& packed) {
    return CardsCost(packed) + kPackingFreeCellCost * packed.FreeCells().Count();
  };
  for (int round = 0; round < kPackingRounds; ++round) {
    Board mutant = Mutate(board, random);
    const double loss = cost(mutant) - cost(board);
    if (mutant.IsSolved() && loss < Tolerance(kPackingTemperature, random))
      board = std::move(mutant);
  }
  return board;
}

Appraisal FirstDraft(Board sketch, int drags, Random& random) {
  std::erase_if(sketch.cards, [](const CellSet& card) { return card.Empty(); });  // ids left out
  for (int attempt = 0; attempt < kPackingAttempts; ++attempt) {
    const Board board = sketch.cards.empty() ? Pack(sketch, random) : sketch;
    if (auto draft = Appraise(board, drags, kMostStates)) return *draft;
  }
  throw std::runtime_error("the sketch cannot be won, or its cards are too loose to search");
}

/// The opening, with the cards best suited to a caption first and the rest in reading order.
Board NumberCards(const Appraisal& appraisal) {
  Board board = appraisal.line.front();
  const auto merit = [&](const CellSet& card) {
    const bool moves = std::ranges::count(appraisal.line.back().cards, card) == 0;
    return std::tuple(HoldsBlock(card, 3, 2), HoldsCaption(card), moves, card.Count(),
                      -card.First());
  };
  std::ranges::sort(board.cards, std::greater{}, merit);
  const auto unnamed = std::ranges::next(board.cards.begin(), kNamedCards, board.cards.end());
  std::ranges::sort(unnamed, board.cards.end(), {}, &CellSet::First);
  return board;
}

}  // namespace

Board Design(const Board& sketch, const Brief& brief) {
  Random random(brief.seed);
  Appraisal current = FirstDraft(sketch, brief.drags, random);
  Appraisal best = current;
  for (int round = 0; round < brief.rounds; ++round) {
    const double progress = static_cast<double>(round) / brief.rounds;
    const double temperature = std::lerp(brief.temperature, kLastTemperature, progress);
    const double needed = current.score - Tolerance(temperature, random);

    // Cards are recut at any point of the solution, and half of the time at its end, where a
    // mutant that is still solved is sure to have a win.
    const int moment = Roll(random, 2) == 0 ? current.Drags() : Roll(random, current.Drags() + 1);
    const Board mutant = Mutate(current.line[moment], random);
    if (moment == current.Drags() && !mutant.IsSolved()) continue;
    if (BestPossibleScore(CardsCost(mutant), brief.drags) < needed) continue;

    const int state_limit = std::min(kMostStates, current.states * 3 / 2 + kSpareStates);
    auto appraisal = Appraise(mutant, brief.drags, state_limit);
    if (!appraisal || appraisal->score < needed) continue;
    current = std::move(*appraisal);
    if (std::pair(current.Drags(), current.score) > std::pair(best.Drags(), best.score))
      best = current;
  }
  return NumberCards(best);
}

}  // namespace tl::levels
