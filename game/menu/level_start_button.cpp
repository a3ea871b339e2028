/*
 * Stores the button's own index as the current level and leaves the rest to the menu panel.
 */
#include "game/menu/level_start_button.h"

#include "engine/core/describe.h"
#include "game/flow/level_flow_manager.h"
#include "game/menu/level_select_panel.h"

namespace tl {

REGISTER_TYPE(LevelStartButton, MonoBehaviour);

void LevelStartButton::Describe(Type<LevelStartButton>& type) {
  type.Field("levelIndex", &LevelStartButton::levelIndex)
      .Method("StartLevel", &LevelStartButton::StartLevel);
}

void LevelStartButton::StartLevel() {
  *LevelFlowManager::CurrentLevelIndex = levelIndex;
  // `StartLevel` takes no argument, so the index must be stored before this call.
  FindObjectOfType<LevelSelectPanel>()->StartLevel();
}

}  // namespace tl
