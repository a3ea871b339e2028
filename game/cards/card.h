#pragma once

#include <memory>

#include "game/cards/block.h"
#include "game/cards/move_limits.h"

namespace tl {

class CardVisual;

/// One movable piece of the board: blocks that share an id and a picture. The card starts at the
/// board's origin, so it is on whole cells when its local position is whole. It keeps its id in the
/// grid's cells under its blocks.
class Card : public MonoBehaviour {
 public:
  int id = -1;
  std::vector<Ref<Block>> blocks;
  Ref<CardVisual> visual;
  /// The grid that the card was built from. A card that is still gliding when its board is replaced
  /// must not write into the next one.
  std::shared_ptr<LevelGrid> grid;

  /// From `Drop` until the card has arrived.
  bool IsMoving() const { return moving; }
  bool IsHighlighted() const { return highlighted; }
  void SetHighlight(bool on);

  /// One step of a drag, across and then up or down, as far as free cells allow.
  void MoveBy(float dx, float dy);
  float LimitRight(float distance) const { return Limits().Limit(Heading::Right, distance); }
  float LimitLeft(float distance) const { return Limits().Limit(Heading::Left, distance); }
  float LimitUp(float distance) const { return Limits().Limit(Heading::Up, distance); }
  float LimitDown(float distance) const { return Limits().Limit(Heading::Down, distance); }

  /// Glides to the nearest cell, and then has the board test for a win.
  void Drop();

  /// The centres of the blocks, in the world.
  std::vector<Vector2> BlockPositions() const;

 private:
  MoveLimits Limits() const { return {*grid, id, BlockPositions()}; }
  void Slide(Heading heading, Vector3 axis, float distance);
  Coroutine DropRoutine();

  bool highlighted = false;
  bool moving = false;
  Vector3 target;
};

}  // namespace tl
