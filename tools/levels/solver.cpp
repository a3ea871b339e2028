/*
 * Looks at states in the order of their numbers, which is breadth first, so the first one with an
 * open path needs the fewest drags. DragsTo then follows the parents back to state 0.
 */
#include "tools/levels/solver.h"

#include <algorithm>

#include "tools/levels/slide.h"
#include "tools/levels/state_graph.h"

namespace tl::levels {
namespace {

std::vector<Drag> DragsTo(const StateGraph& graph, int state) {
  std::vector<Drag> drags;
  Slide slide;
  for (; state != 0; state = graph.Parent(state)) {
    const int before = graph.Parent(state);
    const int card = graph.MovedCard(before, state);
    // StepsTo answers from the places that this call leaves in slide.
    slide.Explore(graph.CardAt(before, card), graph.FreeCells(before));
    drags.push_back({card + 1, slide.StepsTo(graph.CardAt(state, card))});
  }
  std::ranges::reverse(drags);
  return drags;
}

}  // namespace

Solution Solve(const Board& board, int state_limit) {
  StateGraph graph(board);
  for (int state = 0; state < state_limit; ++state) {
    // An expansion may find nothing new, so this repeats until the state exists or none is left to
    // expand.
    while (state == graph.Size()) {
      if (!graph.ExpandNext()) return {Verdict::Unsolvable, {}, state};
    }
    if (HasPath(graph.FreeCells(state))) return {Verdict::Solved, DragsTo(graph, state), state + 1};
  }
  return {Verdict::TooManyStates, {}, state_limit};
}

}  // namespace tl::levels
