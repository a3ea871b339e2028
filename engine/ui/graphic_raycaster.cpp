#include "engine/ui/graphic_raycaster.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace tl {
namespace {

struct Probe {
  Vector2 point;
  Ref<Camera> camera;

  bool Hits(const GameObject& object) const {
    const Ref<Graphic> graphic = GetEnabled<Graphic>(object);
    if (!graphic || !graphic->raycastTarget) return false;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *graphic->GetRectTransform(), point, camera);
    return local && graphic->IsHitAt(*local) && PassesFilters(object);
  }

  /// Those on the object and above it, as far as a canvas that sorts itself.
  bool PassesFilters(const GameObject& object) const {
    for (const auto& filter : object.GetComponents<ICanvasRaycastFilter>()) {
      if (!filter->IsRaycastLocationValid(point, camera)) return false;
    }
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (canvas && &canvas->SortingCanvas() == canvas.Get()) return true;
    return PassesFilters(*object.transform->Parent()->gameObject);
  }

  /// The last drawn of those that are hit, on or below `object` and sorted with it.
  Ref<GameObject> TopIn(const Ref<GameObject>& object) const {
    const std::vector<Transform*>& children = object->transform->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      const Ref<GameObject>& below = (*child)->gameObject;
      if (!below->ActiveSelf()) continue;
      const Ref<Canvas> canvas = below->GetComponent<Canvas>();
      if (canvas && !canvas->IsDrawnWithParent()) continue;
      if (Ref<GameObject> top = TopIn(below)) return top;
    }
    return Hits(*object) ? object : nullptr;
  }
};

}  // namespace

REGISTER_TYPE(GraphicRaycaster, BaseRaycaster);

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  // In the order enabled, which also settles ties when canvases are drawn.
  for (const Canvas* canvas : ActiveList<Canvas>::All()) {
    if (!canvas->transform->IsChildOf(*transform) || !canvas->IsShown()) continue;
    if (&canvas->SortingCanvas() != canvas) continue;  // reached through the one it sorts with

    const Ref<Camera> camera = canvas->EventCamera();
    if (!camera && !canvas->IsOverlay()) continue;
    const Ref<GameObject> top = Probe{screenPoint, camera}.TopIn(canvas->gameObject);
    if (!top) continue;
    const float distance = camera ? camera->WorldToViewportPoint(canvas->SortingPosition()).z : 0;
    hits.push_back({top, camera, canvas->SortingLayerValue(), canvas->sortingOrder, distance});
  }
}

}  // namespace tl
