#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// One cell of a card.
class Block : public MonoBehaviour {
 public:
  Ref<GameObject> look;  // what shows the block, in the prefabs that have something to show
  Ref<Transform> body;
  float cellX = 0, cellY = 0;

  /// Puts the body on the middle of that cell, in its parent's space.
  void SetCell(float x, float y);

  static void Describe(Type<Block>& type);
};

}  // namespace tl
