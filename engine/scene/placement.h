#pragma once

#include "engine/core/node.h"
#include "engine/scene/rect_transform.h"

namespace tl {

/// Apply an object's `transform:` and `rect:` entries.
void ReadPlacement(const Node& node, Transform& transform);
void ReadRectPlacement(const Node& node, RectTransform& rect);

}  // namespace tl
