#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Starts one level, locked or not.
class LevelStartButton : public MonoBehaviour {
 public:
  int levelIndex = 0;

  void StartLevel();

  static void Describe(Type<LevelStartButton>& type);
};

}  // namespace tl
