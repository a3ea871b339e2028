#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

namespace tl {

class Camera;

/// Between screen pixels and rectangles. The camera is none for an overlay canvas.
namespace RectTransformUtility {

/// None when the rectangle is seen edge-on or scaled to nothing. Its z scale plays no part.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                          Vector2 screenPoint,
                                                          const Ref<Camera>& camera);

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Ref<Camera>& camera);

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);

}  // namespace RectTransformUtility
}  // namespace tl
