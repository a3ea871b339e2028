/*
 * Collects a parent's children and sorts them stably, so those that compare equal keep their
 * sibling order.
 */
#include "uikit/lists/child_order.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace tl {

ChildList ChildrenOf(const Transform& parent, bool skipInactive) {
  ChildList children;
  for (Transform* child : parent.Children()) {
    // Under an inactive parent no child is active in the hierarchy, so skipping leaves the list
    // empty.
    if (!skipInactive || child->gameObject->ActiveInHierarchy()) children.push_back(child);
  }
  return children;
}

void SortChildren(ChildList& children, const ChildComparison& compare) {
  std::stable_sort(
      children.begin(), children.end(),
      [&](const Ref<Transform>& a, const Ref<Transform>& b) { return compare(*a, *b) < 0; });
}

}  // namespace tl
