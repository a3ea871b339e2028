/*
 * Moves a piece's blocks and its picture together. `MoveWithinBounds` fits the step to the bounds
 * and hands it to `Move`, which shifts each block and then the picture. Block cells and the
 * picture's world position are separate state, so both have to change in the same call.
 */
#include "game/editor/board_area.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "game/cards/block.h"
#include "game/cards/card_visual.h"

namespace tl {

REGISTER_TYPE(BoardArea, MonoBehaviour);

void BoardArea::Bounds::Describe(Type<Bounds>& type) {
  type.Field("minX", &Bounds::minX)
      .Field("maxX", &Bounds::maxX)
      .Field("minY", &Bounds::minY)
      .Field("maxY", &Bounds::maxY);
}

void BoardArea::Describe(Type<BoardArea>& type) {
  type.Field("cardId", &BoardArea::cardId)
      .Field("colour", &BoardArea::colour)
      .Field("blocks", &BoardArea::blocks)
      .Field("picture", &BoardArea::picture)
      .Field("visual", &BoardArea::visual)
      .Field("pictureX", &BoardArea::pictureX)
      .Field("pictureY", &BoardArea::pictureY)
      .Field("bounds", &BoardArea::bounds);
}

void BoardArea::Move(int dx, int dy) {
  const Vector2 step{static_cast<float>(dx), static_cast<float>(dy)};
  for (const Ref<Block>& block : blocks)
    block->SetCell(block->cellX + step.x, block->cellY + step.y);
  PlacePicture(pictureX + step.x, pictureY + step.y);
}

void BoardArea::MoveWithinBounds(int dx, int dy) {
  const auto limit = [](int step, float from, float low, float high) {
    // Rounds inwards, so that a whole step cannot overshoot: from 2.5, with limits 0 and 5, it
    // stays between -2 and 2.
    return Mathf::Clamp(step, Mathf::CeilToInt(low - from), Mathf::FloorToInt(high - from));
  };
  // Each block narrows what the ones before it left: with `maxX` 5, blocks at 3 and 4 turn a dx of
  // 4 into 2 and then 1.
  for (const Ref<Block>& block : blocks) {
    dx = limit(dx, block->cellX, bounds.minX, bounds.maxX);
    dy = limit(dy, block->cellY, bounds.minY, bounds.maxY);
  }
  Debug::Log("piece {}: its bounds allow ({}, {})", cardId, dx, dy);
  Move(dx, dy);
}

void BoardArea::PlacePicture(float x, float y) {
  if (!picture) return;
  pictureX = x;
  pictureY = y;
  picture->transform->SetPosition({x, y, 0});
  visual = picture->GetComponent<CardVisual>();
}

void BoardArea::SetBlockCell(int index, int x, int y) {
  // The cast makes a negative index huge, so `at` throws for it too.
  blocks.at(static_cast<std::size_t>(index))->SetCell(static_cast<float>(x), static_cast<float>(y));
}

bool BoardArea::IsOutside(Vector2 point, const Rect& area) {
  return point.x < area.Min().x || point.x > area.Max().x || point.y < area.Min().y ||
         point.y > area.Max().y;
}

}  // namespace tl
