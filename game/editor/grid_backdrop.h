#pragma once

#include <vector>

#include "engine/scene/mono_behaviour.h"

namespace tl {

class SpriteRenderer;

/// The ruled sheet under a tool's board, with the way in and the way out marked.
class GridBackdrop : public MonoBehaviour {
 public:
  Ref<Transform> entryMarker, exitMarker;
  int columns = 12, rows = 9;
  Ref<SpriteRenderer> background;
  /// One unit long, and scaled to a hundredth of their width.
  Ref<Transform> columnLine, rowLine;

  /// Replaces the lines that it drew before.
  void Draw();

  static void Describe(Type<GridBackdrop>& type);

 protected:
  void Start() override { Draw(); }

 private:
  void AddLine(const Ref<Transform>& original, Vector2 center, Vector2 scale);

  std::vector<Ref<GameObject>> lines_;
};

}  // namespace tl
