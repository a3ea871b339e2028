/*
 * Derives the open cells of a board from its obstacles and cards, slides cards through them, and
 * lists what is wrong with a level. Nothing is cached, so a test for a win after a drag sees the
 * cards where they now lie. An illegal drag throws at once, while faults are gathered so that one
 * call can report several.
 */
#include "tools/levels/board.h"

#include <fmt/format.h>

#include <stdexcept>

#include "tools/levels/shape.h"

namespace tl::levels {

CellSet Board::FreeCells() const {
  CellSet taken = obstacles;
  for (const CellSet& card : cards) taken |= card;
  return CellSet::All() - taken;
}

void Board::Play(const Drag& drag) {
  if (drag.card_id < 1 || drag.card_id > std::ssize(cards)) {
    throw std::runtime_error(fmt::format("there is no card {}", drag.card_id));
  }
  // The slide works on a copy, stored after the last step, so a throw midway changes nothing.
  CellSet card = cards[drag.card_id - 1];
  // A card may step onto cells it holds now, so these do not block it.
  const CellSet blocked = CellSet::All() - FreeCells() - card;
  for (const Step step : drag.steps) {
    if (!card.CanMove(step, blocked)) {
      throw std::runtime_error(
          fmt::format("card {} cannot step {}", drag.card_id, static_cast<char>(step)));
    }
    card = card.Moved(step);
  }
  cards[drag.card_id - 1] = card;
}

std::vector<std::string> Board::Faults() const {
  std::vector<std::string> faults;
  if (obstacles.Meets(kEntrance | kExit)) faults.push_back("an obstacle covers an end of the path");
  if (IsSolved()) faults.push_back("the board is solved already");
  if (cards.size() < kNamedCards) faults.push_back("a named card is missing");
  for (int id = 1; id <= std::ssize(cards); ++id) {
    const CellSet& card = cards[id - 1];
    if (card.Empty()) {
      faults.push_back(fmt::format("card {} is missing", id));
      // An empty card would fail later tests too; it is reported once.
      continue;
    }
    if (!IsOnePiece(card)) faults.push_back(fmt::format("card {} is not one piece", id));
    if (HasHole(card)) faults.push_back(fmt::format("card {} encloses a hole", id));
    if (id <= kNamedCards && !HoldsCaption(card)) {
      faults.push_back(fmt::format("card {} has no room for its caption", id));
    }
  }
  return faults;
}

}  // namespace tl::levels
