#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace tl {

class LevelGrid;

enum class Heading { Right, Left, Up, Down };

/// How far a card that may stand between cells can slide. Distances are signed: positive to the
/// right and up.
///
/// A block counts as in a row or column unless it reaches no more than a tenth of a cell into it.
/// That slack is what lets a card slip into a gap of its own width without exact aim.
class MoveLimits {
 public:
  /// `blocks` are the centres of the card's blocks, in the board's space.
  MoveLimits(const LevelGrid& grid, int cardId, std::vector<Vector2> blocks)
      : grid_(grid), cardId_(cardId), blocks_(std::move(blocks)) {}

  /// The part of `distance` that the free cells ahead allow, counted in whole cells. Next to a
  /// blocked cell it gives the way to the block's own cell centre instead, even if that is back.
  float Limit(Heading heading, float distance) const;

  /// `distance`, cut short where a block would first touch a cell that it may not enter.
  float StopAtContact(Heading heading, float distance) const;

 private:
  /// How many free cells follow one another, from the given one on.
  int FreeRun(Heading heading, int along, int across) const;

  const LevelGrid& grid_;
  int cardId_;
  std::vector<Vector2> blocks_;
};

}  // namespace tl
