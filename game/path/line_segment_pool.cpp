/*
 * Draws each segment with a line renderer of its own from a pool. There is no separate list of
 * free lines: a line is free while its object is inactive. `HideAll` therefore frees the lines
 * during play, and `TakeLine` activates the first free one or instantiates another. A reused line
 * still has the look of its last use, so `DrawSegment` sets its colours, width, sorting and ends
 * again.
 */
#include "game/path/line_segment_pool.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "framework/tools/generic_tools.h"
#include "framework/tools/object_tools.h"

namespace tl {

REGISTER_TYPE(LineSegmentPool, RuvoBehaviour);

void LineSegmentPool::Describe(Type<LineSegmentPool>& type) {
  using Self = LineSegmentPool;
  type.Field("prefab", &Self::prefab)
      .Field("parent", &Self::parent)
      .Field("material", &Self::material)
      .Field("useWorldSpace", &Self::useWorldSpace)
      .Field("width", &Self::width)
      .Field("sortingLayerName", &Self::sortingLayerName)
      .Field("sortingOrder", &Self::sortingOrder)
      .Method("HideAll", &Self::HideAll);
}

void LineSegmentPool::Awake() {
  RuvoBehaviour::Awake();
  // Lines that already stand under the parent join the pool. Those that are active count as in use
  // until `HideAll`.
  for (const Transform* child : parent->Children()) {
    if (const Ref<LineRenderer> line = child->GetComponent<LineRenderer>()) pool.push_back(line);
  }
}

void LineSegmentPool::DrawSegment(const LineSegment& segment) {
  const Ref<LineRenderer> line = TakeLine();
  line->useWorldSpace = useWorldSpace;
  GenericTools::SetSortingLayer(line, sortingLayerName, sortingOrder);
  if (material) line->sharedMaterial = material;
  line->startWidth = line->endWidth = width;
  line->startColor = line->endColor = segment.colour;
  line->SetPosition(0, segment.start);
  line->SetPosition(1, segment.end);
}

void LineSegmentPool::DrawSegments(std::span<const LineSegment> segments) {
  for (const LineSegment& segment : segments) DrawSegment(segment);
}

void LineSegmentPool::HideAll() {
  if (!Application::IsPlaying()) {
    // Outside play the children are destroyed instead of kept, and the pool must be emptied with
    // them, or the loop below would reach destroyed lines.
    CommonTools::DestroyChildren(parent);
    pool.clear();
  }
  for (const Ref<LineRenderer>& line : pool) line->gameObject->SetActive(false);
}

// The reference is returned by value, so it stays usable when the pool's vector grows later.
Ref<LineRenderer> LineSegmentPool::TakeLine() {
  for (const Ref<LineRenderer>& line : pool) {
    if (line->gameObject->ActiveSelf()) continue;
    line->gameObject->SetActive(true);
    return line;
  }
  return pool.emplace_back(
      CommonTools::InstantiateUnder(prefab, parent)->GetComponent<LineRenderer>());
}

}  // namespace tl
