/*
 * Combines the canvas groups on an object and its ancestors by climbing to the top: alphas
 * multiply, and one enabled group that is not interactable locks everything below it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(CanvasGroup, UIBehaviour);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

float CanvasGroup::AlphaAt(const Transform& place) {
  const auto group = GetEnabled<CanvasGroup>(*place.gameObject);
  // Clamped group by group: 0.5 under 0.5 gives 0.25, and 2 counts as 1.
  const float own = group ? Mathf::Clamp01(group->alpha) : 1;
  return place.Parent() ? own * AlphaAt(*place.Parent()) : own;
}

bool CanvasGroup::IsInteractableAt(const Transform& place) {
  const auto group = GetEnabled<CanvasGroup>(*place.gameObject);
  if (group && !group->interactable) return false;
  return !place.Parent() || IsInteractableAt(*place.Parent());
}

}  // namespace tl
