#pragma once

#include <functional>
#include <vector>

#include "engine/scene/transform.h"

// How the lists gather and order the children that they lay out.

namespace tl {

using ChildList = std::vector<Ref<Transform>>;

/// Negative when the first comes before the second, positive when after, else 0.
using ChildComparison = std::function<int(const Transform&, const Transform&)>;

/// In sibling order.
ChildList ChildrenOf(const Transform& parent, bool skipInactive);

void SortChildren(ChildList& children, const ChildComparison& compare);

}  // namespace tl
