#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class Block;
class CardVisual;

/// What stands for a card in the editing tools: coloured blocks, and perhaps a picture over them.
class BoardArea : public MonoBehaviour {
 public:
  /// Columns and rows, the limits included.
  struct Bounds {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    static void Describe(Type<Bounds>& type);
  };

  int cardId = 0;
  Color colour = Color::kWhite;
  std::vector<Ref<Block>> blocks;
  Ref<GameObject> picture;
  Ref<CardVisual> visual;
  float pictureX = 0, pictureY = 0;  // in the world
  Bounds bounds;

  void Move(int dx, int dy);
  /// As much of the move as keeps every block within `bounds`.
  void MoveWithinBounds(int dx, int dy);
  /// Puts the picture, if there is one, at that point of the world.
  void PlacePicture(float x, float y);
  void SetBlockCell(int index, int x, int y);

  /// The edge counts as inside.
  static bool IsOutside(Vector2 point, const Rect& area);

  static void Describe(Type<BoardArea>& type);
};

}  // namespace tl
