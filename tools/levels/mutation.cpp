/*
 * Makes a random variant of a board by trial. A few edits strike around one cell without regard
 * for the shapes they leave, and the result is judged once they are done; a bad one is dropped and
 * a fresh copy is tried. Card ids do not survive, since the edits shuffle the cards.
 */
#include "tools/levels/mutation.h"

#include <algorithm>

#include "tools/levels/looks.h"
#include "tools/levels/shape.h"

namespace tl::levels {
namespace {

/// A rectangle that covers the cell.
CellSet PatchAround(int cell, int longest_side, Random& random) {
  const int width = 1 + Roll(random, longest_side);
  const int height = 1 + Roll(random, longest_side);
  // With a width of 3, a cell in column 5 gets a left edge of 5, 4 or 3; CellsOf cuts off what
  // hangs over the board's edge.
  return CellsOf({cell % kColumns - Roll(random, width), cell / kColumns - Roll(random, height),
                  width, height});
}

void Erase(Board& board, const CellSet& patch) {
  for (CellSet& card : board.cards) card = card - patch;
}

/// One edit around the cell. It may leave cards in any shape, or empty.
void Edit(Board& board, int cell, Random& random) {
  enum Kind { Trim, Grow, Merge, Stamp, Fill, KindCount };
  const auto kind = static_cast<Kind>(Roll(random, KindCount));
  const CellSet patch = PatchAround(cell, kind >= Stamp ? 4 : 2, random) - board.obstacles;
  // The search below takes the first match, so the shuffle makes its choice random.
  std::ranges::shuffle(board.cards, random);
  const auto beside = std::ranges::find_if(
      board.cards, [&](const CellSet& card) { return card.Meets(patch.Neighbours()); });

  if (kind == Trim) {
    Erase(board, patch);
  } else if (kind == Stamp) {
    Erase(board, patch);
    board.cards.push_back(patch);
  } else if (kind == Fill || beside == board.cards.end()) {
    board.cards.push_back(patch & board.FreeCells());
  } else {
    CellSet grown = *beside | patch;
    if (kind == Merge) {
      for (const CellSet& card : board.cards) {
        if (card.Meets(patch)) grown |= card;
      }
    }
    // This empties the chosen card as well, so its new shape is put back afterwards.
    Erase(board, grown);
    *beside = grown;
  }
}

bool HasSameCards(const Board& one, const Board& other) {
  return std::ranges::is_permutation(one.cards, other.cards);
}

}  // namespace

Board Mutate(const Board& board, Random& random) {
  for (;;) {
    Board changed = board;
    const int cell = Roll(random, kCells);
    for (int edits = 1 + Roll(random, 3); edits > 0; --edits) Edit(changed, cell, random);
    std::erase_if(changed.cards, [](const CellSet& card) { return card.Count() <= 1; });
    if (changed.cards.size() <= kMaxCards && std::ranges::all_of(changed.cards, IsCardShape) &&
        !HasSameCards(changed, board)) {
      return changed;
    }
  }
}

}  // namespace tl::levels
