/*
 * Gives a rectangle that moves with its object, clamps world positions into it and draws its
 * outline as a gizmo.
 */
#include "framework/input/drag_area.h"

#include "engine/core/describe.h"
#include "engine/render/gizmos.h"

namespace tl {

REGISTER_TYPE(DragArea, DragHandlerBase);

void DragArea::Describe(Type<DragArea>& type) {
  type.Field("center", &DragArea::center).Field("size", &DragArea::size);
}

Rect DragArea::GetBounds() const {
  // With the object at (10, 5), center (1, 0) and size (4, 2), the corner is (9, 4) and the
  // rectangle reaches to (13, 6).
  const Vector2 corner = transform->Position().XY() + center - size / 2;
  return {corner.x, corner.y, size.x, size.y};
}

Vector3 DragArea::ClampToArea(Vector3& position) const {
  const Rect bounds = GetBounds();
  position.x = Mathf::Clamp(position.x, bounds.x, bounds.XMax());
  position.y = Mathf::Clamp(position.y, bounds.y, bounds.YMax());
  return position;
}

void DragArea::OnDrawGizmos() {
  DragHandlerBase::OnDrawGizmos();
  const Rect bounds = GetBounds();
  // This is also where the loop ends, so four lines close the outline.
  Vector2 previous = bounds.Max();
  for (const Vector2 corner : {Vector2::kUp, Vector2::kZero, Vector2::kRight, Vector2::kOne}) {
    Gizmos::DrawLine(previous, bounds.PointAt(corner));
    previous = bounds.PointAt(corner);
  }
}

}  // namespace tl
