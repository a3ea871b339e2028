#include "game/board/level_record.h"

#include "engine/core/describe.h"

namespace tl {

void LevelRecord::Describe(Type<LevelRecord>& type) {
  type.Field("grid", &LevelRecord::grid)
      .Field("solved", &LevelRecord::solved)
      .Field("cardIds", &LevelRecord::cardIds)
      .Field("cardStates", &LevelRecord::cardStates);
}

}  // namespace tl
