#pragma once

#include "game/path/path_line_drawer.h"

namespace tl {

/// Draws a hint as markers, one to each step of the way, that travel their step over and over.
/// Here `scrollSpeed` is the seconds that one takes.
class PathSegmentMarkers : public PathLineDrawer {
 public:
  Ref<GameObject> reachedPrefab, goalPrefab;

  void Clear() override;
  void DrawHint(const CellPath& reached, const CellPath& toGoal) override;
  void StartAnimation() override;
  void Spawn(const CellPath& points, const Ref<GameObject>& prefab);

  static void Describe(Type<PathSegmentMarkers>& type);

 private:
  std::vector<Ref<GameObject>> markers;
  CellPath reachedPoints, goalPoints;
};

}  // namespace tl
