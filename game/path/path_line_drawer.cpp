/*
 * Holds what the hint drawers share: helpers that lengthen a path at either end, and a coroutine
 * that calls `AnimateStep` for as long as `animating` is set.
 */
#include "game/path/path_line_drawer.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(PathLineDrawer, RuvoBehaviour);

void PathLineDrawer::Describe(Type<PathLineDrawer>& type) {
  type.Field("scrollSpeed", &PathLineDrawer::scrollSpeed)
      .Field("tileLength", &PathLineDrawer::tileLength)
      .Method("ClearLine", &PathLineDrawer::ClearLine);
}

// With an offset of (0, -1), the points (2, 3), (2, 4) become (2, 2), (2, 3), (2, 4).
void PathLineDrawer::ExtendStart(CellPath& points, Vector2 offset) {
  if (!points.empty()) points.insert(points.begin(), points.front() + offset);
}

void PathLineDrawer::ExtendEnd(CellPath& points, Vector2 offset) {
  if (!points.empty()) points.push_back(points.back() + offset);
}

void PathLineDrawer::StartAnimation() {
  // Set before the coroutine starts, because its loop tests the flag first.
  animating = true;
  StartCoroutine(AnimateRoutine(), "AnimateRoutine");
}

void PathLineDrawer::StopAnimation() {
  animating = false;
  StopCoroutine("AnimateRoutine");
}

void PathLineDrawer::OnDestroy() {
  RuvoBehaviour::OnDestroy();
  // Virtual, so the derived drawer removes its own lines or markers here.
  Clear();
}

Coroutine PathLineDrawer::AnimateRoutine() {
  while (animating) {
    AnimateStep();
    co_yield NextFrame{};
  }
}

}  // namespace tl
