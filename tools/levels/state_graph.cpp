/*
 * Gives each distinct layout one number and stores the graph as it grows. ExpandNext takes the
 * states in order, tries every card that could move and passes each result to Intern, which
 * returns the known number or appends a new state. All edges lie in one array, which edge_starts_
 * cuts into a run for each expanded state.
 */
#include "tools/levels/state_graph.h"

#include <algorithm>
#include <string_view>

namespace tl::levels {
namespace {

constexpr int kVacant = -1;
constexpr std::size_t kFirstSlotCount = 1024;  // a power of two

}  // namespace

StateGraph::StateGraph(const Board& start)
    : obstacles_(start.obstacles), places_(start.cards.size()), slots_(kFirstSlotCount, kVacant) {
  State first{.layout = {}, .parent = 0, .free = start.FreeCells()};
  for (std::size_t card = 0; card < places_.size(); ++card) {
    first.layout.at(card) = static_cast<std::uint8_t>(start.cards[card].First());
    places_[card][first.layout[card]] = start.cards[card];
  }
  Intern(first);
}

bool StateGraph::ExpandNext() {
  // edge_starts_ starts with one entry and gains one for each expansion, so this is the first
  // state not yet expanded.
  const int index = static_cast<int>(edge_starts_.size()) - 1;
  if (index == Size()) return false;
  // A copy, since Intern may grow states_ and move its elements.
  const State from = states_[index];
  const CellSet beside_free = from.free.Neighbours();
  for (std::size_t card = 0; card < places_.size(); ++card) {
    const CellSet cells = places_[card][from.layout[card]];
    if (!cells.Meets(beside_free)) continue;
    for (const Slide::Place& place : slide_.Explore(cells, from.free)) {
      // The old cells are freed before the new ones are taken, so cells in both stay taken.
      State to{from.layout, index, (from.free | cells) - place.cells};
      to.layout[card] = static_cast<std::uint8_t>(place.cells.First());
      places_[card][to.layout[card]] = place.cells;
      edges_.push_back(Intern(to));
    }
  }
  edge_starts_.push_back(edges_.size());
  return true;
}

Board StateGraph::BoardAt(int state) const {
  Board board{obstacles_, {}};
  for (int card = 0; card < std::ssize(places_); ++card) board.cards.push_back(CardAt(state, card));
  return board;
}

std::span<const int> StateGraph::Neighbours(int state) const {
  return {edges_.data() + edge_starts_[state], edges_.data() + edge_starts_[state + 1]};
}

int StateGraph::MovedCard(int from, int to) const {
  const Layout& before = states_[from].layout;
  // Neighbours differ in one card's byte, so the first mismatch is that card, whichever way the
  // edge is read.
  return static_cast<int>(std::ranges::mismatch(before, states_[to].layout).in1 - before.begin());
}

int StateGraph::Intern(const State& state) {
  // At most half the slots fill up, so a probe is sure to meet a vacant one. Growing fourfold
  // keeps the power of two that the mask in SlotOf needs: 512 states turn 1024 slots into 4096.
  if (states_.size() * 2 >= slots_.size()) {
    slots_.assign(slots_.size() * 4, kVacant);
    for (int index = 0; index < Size(); ++index) SlotOf(states_[index].layout) = index;
  }
  // Looked up after the growth, which would leave an earlier reference dangling.
  int& slot = SlotOf(state.layout);
  if (slot == kVacant) {
    slot = Size();
    states_.push_back(state);
  }
  return slot;
}

int& StateGraph::SlotOf(const Layout& layout) {
  const std::string_view bytes(reinterpret_cast<const char*>(layout.data()), layout.size());
  for (std::size_t probe = std::hash<std::string_view>{}(bytes);; ++probe) {
    int& slot = slots_[probe & (slots_.size() - 1)];
    if (slot == kVacant || states_[slot].layout == layout) return slot;
  }
}

}  // namespace tl::levels
