#include "tools/levels/appraisal.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>

#include "tools/levels/looks.h"
#include "tools/levels/state_graph.h"

namespace tl::levels {
namespace {

constexpr int kUnreached = -1;

// In drags, like the costs of a board's looks.
constexpr double kWorkingCardWorth = 0.6;  // a card that the solution moves
constexpr double kCornerWorth = 0.4;       // a drag that turns a corner
constexpr double kIdleCardCost = 0.25;     // one that it does not, yet is loose at the opening
constexpr double kDoublingCost = 0.5;      // each doubling of the positions beyond a fair choice
constexpr double kFairStatesPerDrag = 25;

// Shares of a solution's drags beyond which more is no better. A solution that never returns to
// a card is a row of dominoes.
constexpr double kWorkingCardShare = 0.7;
constexpr double kCornerShare = 0.25;

/// Each state's fewest drags to a win, and the next state on that way.
struct WaysToWin {
  std::vector<int> drags;
  std::vector<int> next;
  std::vector<int> nearest_first;
};

WaysToWin SearchBackwards(const StateGraph& graph, int most_drags) {
  WaysToWin ways{std::vector(graph.Size(), kUnreached), std::vector(graph.Size(), kUnreached), {}};
  for (int state = 0; state < graph.Size(); ++state) {
    if (!HasPath(graph.FreeCells(state))) continue;
    ways.drags[state] = 0;
    ways.nearest_first.push_back(state);
  }
  for (std::size_t index = 0; index < ways.nearest_first.size(); ++index) {
    const int state = ways.nearest_first[index];
    if (ways.drags[state] == most_drags) break;
    for (const int neighbour : graph.Neighbours(state)) {
      if (ways.drags[neighbour] != kUnreached) continue;
      ways.drags[neighbour] = ways.drags[state] + 1;
      ways.next[neighbour] = state;
      ways.nearest_first.push_back(neighbour);
    }
  }
  return ways;
}

double SolutionScore(int drags, double working_cards, double corners) {
  return drags + kWorkingCardWorth * std::min(working_cards, kWorkingCardShare * drags) +
         kCornerWorth * std::min(corners, kCornerShare * drags);
}

double OpeningScore(const StateGraph& graph, const WaysToWin& ways, int opening) {
  std::bitset<kMaxCards> working;
  int corners = 0;
  int state = opening;
  for (; ways.drags[state] > 0; state = ways.next[state]) {
    const int card = graph.MovedCard(state, ways.next[state]);
    const int from = graph.CardAt(state, card).First();
    const int to = graph.CardAt(ways.next[state], card).First();
    working.set(card);
    corners += from / kColumns != to / kColumns && from % kColumns != to % kColumns;
  }
  std::bitset<kMaxCards> loose;
  for (const int neighbour : graph.Neighbours(opening))
    loose.set(graph.MovedCard(opening, neighbour));
  return SolutionScore(ways.drags[opening], static_cast<double>(working.count()), corners) -
         kIdleCardCost * static_cast<double>((loose & ~working).count()) -
         OpeningCost(graph.FreeCells(opening)) - EndingCost(graph.FreeCells(state));
}

}  // namespace

std::optional<Appraisal> Appraise(const Board& board, int drags, int state_limit) {
  StateGraph graph(board);
  while (graph.ExpandNext()) {
    if (graph.Size() > state_limit) return std::nullopt;
  }
  const WaysToWin ways = SearchBackwards(graph, drags);
  if (ways.nearest_first.empty()) return std::nullopt;

  const int farthest = ways.drags[ways.nearest_first.back()];
  int opening = 0;
  double best = std::numeric_limits<double>::lowest();
  for (const int state : ways.nearest_first) {
    if (ways.drags[state] != farthest) continue;
    if (const double score = OpeningScore(graph, ways, state); score > best) {
      best = score;
      opening = state;
    }
  }

  const double doublings = std::max(0.0, std::log2(graph.Size() / (kFairStatesPerDrag * drags)));
  Appraisal appraisal{{}, graph.Size(), best - CardsCost(board) - kDoublingCost * doublings};
  for (int state = opening; state != kUnreached; state = ways.next[state]) {
    appraisal.line.push_back(graph.BoardAt(state));
  }
  return appraisal;
}

double BestPossibleScore(double cards_cost, int drags) {
  return SolutionScore(drags, kMaxCards, drags) - cards_cost;
}

}  // namespace tl::levels
