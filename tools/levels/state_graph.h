#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/levels/board.h"
#include "tools/levels/slide.h"

namespace tl::levels {

/// The positions that drags lead to from a board, found breadth first and numbered in that
/// order; the board itself is state 0. Any drag can be dragged back, so edges run both ways.
class StateGraph {
 public:
  explicit StateGraph(const Board& start);

  /// Finds the neighbours of the next state in line. False when no state is left.
  bool ExpandNext();

  int Size() const { return static_cast<int>(states_.size()); }
  const CellSet& FreeCells(int state) const { return states_[state].free; }
  const CellSet& CardAt(int state, int card) const {
    return places_[card][states_[state].layout[card]];
  }
  Board BoardAt(int state) const;

  /// The state from which this one was first reached.
  int Parent(int state) const { return states_[state].parent; }

  /// The states one drag away from a state that has been expanded.
  std::span<const int> Neighbours(int state) const;

  /// The index of the card whose drag joins two neighbours.
  int MovedCard(int from, int to) const;

 private:
  using Layout = std::array<std::uint8_t, kMaxCards>;  // each card's first cell

  struct State {
    Layout layout;
    int parent;
    CellSet free;
  };

  int Intern(const State& state);
  int& SlotOf(const Layout& layout);

  CellSet obstacles_;
  std::vector<std::array<CellSet, kCells>> places_;  // by card and first cell, filled as met
  std::vector<State> states_;
  std::vector<int> slots_;  // an open-addressed index of states_
  std::vector<int> edges_;
  std::vector<std::size_t> edge_starts_{0};  // one for each expanded state, and the end
  Slide slide_;
};

}  // namespace tl::levels
