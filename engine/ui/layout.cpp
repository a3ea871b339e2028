/*
 * Sizes and places rectangles through a shared list that controllers join when enabled and leave
 * when disabled. `RebuildAll` finishes the widths before it starts on the heights. For each axis,
 * controllers first fit themselves from the deepest up, then place their children from the top
 * down.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {
namespace {

constexpr float kSizeTolerance = 1e-3f;

int DepthOf(const Transform& place) { return place.Parent() ? 1 + DepthOf(*place.Parent()) : 0; }

}  // namespace

REGISTER_TYPE(LayoutController, UIBehaviour);
REGISTER_TYPE(ContentSizeFitter, LayoutController);

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void LayoutController::RebuildAll() {
  // A copy, so sorting and any change to the list during the passes leave each other alone.
  std::vector<LayoutController*> all = ActiveList<LayoutController>::All();
  std::sort(all.begin(), all.end(), [](const LayoutController* a, const LayoutController* b) {
    return DepthOf(*a->transform) < DepthOf(*b->transform);
  });
  for (const Axis axis : kBothAxes) {
    // Backwards through the sorted list, so a parent measures children that already have their
    // size.
    std::for_each(all.rbegin(), all.rend(), [axis](LayoutController* controller) {
      Guarded(*controller, [&] { controller->FitSelf(axis); });
    });
    for (LayoutController* controller : all) {
      Guarded(*controller, [&] { controller->PlaceChildren(axis); });
    }
  }
}

void LayoutController::OnEnable() { ActiveList<LayoutController>::Add(this); }
void LayoutController::OnDisable() { ActiveList<LayoutController>::Remove(this); }

float LayoutController::PreferredSize(const RectTransform& rect, Axis axis) {
  std::optional<float> most;
  for (const Ref<ILayoutElement>& element : rect.gameObject->GetComponents<ILayoutElement>()) {
    if (!element.As<Behaviour>()->Enabled()) continue;
    const float size =
        axis == Axis::Horizontal ? element->PreferredWidth() : element->PreferredHeight();
    // Starting from 0 turns a negative request into 0, which still counts as an answer and rules
    // out the fallback below.
    most = std::max(most.value_or(0), size);
  }
  return most.value_or(Along(axis, rect.GetRect().Size()));
}

void LayoutController::Resize(RectTransform& rect, Axis axis, float size) {
  const float growth = size - Along(axis, rect.GetRect().Size());
  // Keeps rounding differences from rewriting the rectangle in every frame.
  if (std::abs(growth) < kSizeTolerance) return;
  // Adding the growth, not the size itself, also works where anchors stretch the rectangle and the
  // delta is just a part of its size.
  rect.SetSizeDelta(rect.SizeDelta() + WithAlong(axis, {}, growth));
}

void ContentSizeFitter::FitSelf(Axis axis) {
  if ((axis == Axis::Horizontal ? horizontalFit : verticalFit) == FitMode::Unconstrained) return;
  RectTransform& rect = *GetRectTransform();
  Resize(rect, axis, PreferredSize(rect, axis));
}

}  // namespace tl
