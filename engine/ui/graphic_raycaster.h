#pragma once

#include "engine/input/base_raycaster.h"

namespace tl {

/// Lets pointers hit the graphics of its object's canvas, and of the canvases nested in it.
class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;
};

}  // namespace tl
