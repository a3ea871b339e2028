#pragma once

#include <string>
#include <vector>

#include "tools/levels/cell_set.h"

namespace tl::levels {

inline constexpr int kMaxCards = 20;
inline constexpr int kNamedCards = 2;  // the first cards of a board flip to a caption
inline constexpr CellSet kEntrance = CellSet::Of(CellAt(0, kRows / 2));
inline constexpr CellSet kExit = CellSet::Of(CellAt(kColumns - 1, kRows / 2));

/// One card picked up, slid cell by cell and dropped.
struct Drag {
  int card_id = 0;
  std::vector<Step> steps;
};

/// Whether these free cells join the entrance to the exit.
constexpr bool HasPath(const CellSet& free) {
  return free.Meets(kExit) && free.JoinedTo(kEntrance).Meets(kExit);
}

/// A level, or a position reached in one.
struct Board {
  CellSet obstacles;
  std::vector<CellSet> cards;  // the card with id n is at index n - 1

  bool operator==(const Board&) const = default;

  CellSet FreeCells() const;
  bool IsSolved() const { return HasPath(FreeCells()); }

  /// Plays a drag. If it is not legal, throws and leaves the board as it was.
  void Play(const Drag& drag);

  /// What keeps this board from being shipped as a level; empty if nothing does.
  std::vector<std::string> Faults() const;
};

}  // namespace tl::levels
