/*
 * Keeps a block's cell numbers and its body's place in step, so a cell is changed through SetCell,
 * which needs body to be set.
 */
#include "game/cards/block.h"

#include "engine/core/describe.h"
#include "game/board/cell_array.h"

namespace tl {

REGISTER_TYPE(Block, MonoBehaviour);

void Block::Describe(Type<Block>& type) {
  type.Field("look", &Block::look)
      .Field("body", &Block::body)
      .Field("cellX", &Block::cellX)
      .Field("cellY", &Block::cellY);
}

void Block::SetCell(float x, float y) {
  cellX = x;
  cellY = y;
  body->SetLocalPosition(CellCenter({x, y}));
}

}  // namespace tl
