#pragma once

#include "engine/core/rect.h"
#include "framework/input/drag_handler_base.h"

namespace tl {

/// A rectangle around the object, in world units, that positions can be kept within.
class DragArea : public DragHandlerBase {
 public:
  Vector2 center;  // from the object's position
  Vector2 size;

  Rect GetBounds() const;
  /// Changes `position`, and gives it too.
  Vector3 ClampToArea(Vector3& position) const;

  static void Describe(Type<DragArea>& type);

 protected:
  void OnDrawGizmos() override;
};

}  // namespace tl
