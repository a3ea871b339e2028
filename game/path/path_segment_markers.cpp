/*
 * Shows a hint as looping markers. `DrawHint` stores both lists before it starts the animation,
 * because `StartAnimation` spawns the markers from the stored lists. Tweens do the moving, so
 * `AnimateStep` is not overridden.
 */
#include "game/path/path_segment_markers.h"

#include "engine/core/describe.h"
#include "framework/tools/object_tools.h"
#include "framework/tween/transform_tweens.h"
#include "game/cards/play_once.h"

namespace tl {

REGISTER_TYPE(PathSegmentMarkers, PathLineDrawer);

void PathSegmentMarkers::Describe(Type<PathSegmentMarkers>& type) {
  type.Field("reachedPrefab", &PathSegmentMarkers::reachedPrefab)
      .Field("goalPrefab", &PathSegmentMarkers::goalPrefab);
}

void PathSegmentMarkers::Clear() {
  CommonTools::DestroyAll(std::exchange(markers, {}));
  StopAnimation();
}

void PathSegmentMarkers::DrawHint(const CellPath& reached, const CellPath& toGoal) {
  Clear();
  reachedPoints = reached;
  goalPoints = toGoal;
  StartAnimation();
}

void PathSegmentMarkers::StartAnimation() {
  PathLineDrawer::StartAnimation();
  Spawn(reachedPoints, reachedPrefab);
  Spawn(goalPoints, goalPrefab);
}

void PathSegmentMarkers::Spawn(const CellPath& points, const Ref<GameObject>& prefab) {
  // Four points give three markers; one point or none gives no marker. Written as `i + 1 < size`,
  // the test also holds for an empty list, where `size - 1` would wrap round.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Ref<GameObject> marker = CommonTools::InstantiateUnder(prefab, transform);
    PlayOnce<TweenPosition>(marker, CellCenter(points[i]), CellCenter(points[i + 1]), {scrollSpeed})
        ->style = TweenStyle::Loop;
    markers.push_back(marker);
  }
}

}  // namespace tl
