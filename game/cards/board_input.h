#pragma once

#include "game/cards/board_input_base.h"

namespace tl {

class Card;
class SoundPlayer;

/// Lets the player drag a card by its picture. It does nothing while boards slide, and picks up
/// nothing on a solved board.
class BoardInput : public BoardInputBase {
 public:
  Ref<SoundPlayer> pickSound;

  /// Drops the card that is held, if one is.
  void DropCard();

 protected:
  void OnPress(Vector2 position) override;
  void OnRelease(Vector2 position) override;
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;
  void OnDragEnd(Vector2 position) override;

 private:
  Ref<Card> card;     // the one held
  Vector3 lastPoint;  // the pointer, in the world
};

}  // namespace tl
