/*
 * Finds the topmost object under a screen point by gathering the hits of the enabled raycasters
 * and ranking them by drawing order.
 */
#include "engine/input/base_raycaster.h"

#include <tuple>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"

namespace tl {
namespace {

/// Greater for what is drawn later.
auto Height(const RaycastResult& hit) {
  // Compared from left to right, so a later entry counts only when those before it tie. Distance
  // is negated: 2 beats 5, as -2 > -5.
  return std::tuple(!hit.camera, hit.camera ? hit.camera->depth : 0, hit.sortingLayer,
                    hit.sortingOrder, -hit.distance);
}

}  // namespace

REGISTER_TYPE(BaseRaycaster, Behaviour);

RaycastResult BaseRaycaster::TopHit(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  // A copy, as a raycast may enable or disable raycasters.
  for (BaseRaycaster* raycaster : std::vector(ActiveList<BaseRaycaster>::All())) {
    Guarded(*raycaster, [&] { raycaster->Raycast(screenPoint, hits); });
  }
  RaycastResult top;
  for (const RaycastResult& hit : hits) {
    if (!top.gameObject || Height(hit) >= Height(top)) top = hit;
  }
  return top;
}

void BaseRaycaster::OnEnable() { ActiveList<BaseRaycaster>::Add(this); }
void BaseRaycaster::OnDisable() { ActiveList<BaseRaycaster>::Remove(this); }

}  // namespace tl
