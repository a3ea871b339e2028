/*
 * Keeps a rectangle's layout, its local position and its computed rectangle in step. Setters
 * change the layout and end in `Refresh`, which derives position and rectangle from the parent's
 * rectangle; a changed rectangle makes the children refresh in turn.
 */
#include "engine/scene/rect_transform.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RectTransform, Transform);

Vector2 RectTransform::OffsetMin() const {
  return layout_.anchoredPosition - Scale(layout_.sizeDelta, layout_.pivot);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const auto corner = [this](float x, float y) { return TransformPoint(rect_.PointAt({x, y})); };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // Solves the position formula of `Refresh` backwards, so that a later `Refresh` arrives at this
  // same position.
  layout_.anchoredPosition = position.XY() - AnchorSpan().PointAt(layout_.pivot);
  Transform::SetLocalPosition(position);
}

void RectTransform::CopyPlacement(const Transform& original) {
  Transform::CopyPlacement(original);
  layout_ = dynamic_cast<const RectTransform&>(original).layout_;
  Refresh();
}

void RectTransform::Set(Vector2& member, Vector2 value) {
  member = value;
  Refresh();
}

void RectTransform::SetOffsets(Vector2 lower, Vector2 upper) {
  // Written directly, since the call below refreshes for both. Offsets (10, 10) and (30, 50) with
  // a centred pivot give a size delta of (20, 40) and an anchored position of (20, 30).
  layout_.sizeDelta = upper - lower;
  SetAnchoredPosition(lower + Scale(layout_.sizeDelta, layout_.pivot));
}

Rect RectTransform::AnchorSpan() const {
  const Ref<RectTransform> parent = Parent().As<RectTransform>();
  if (!parent) return {};
  const Vector2 lower = parent->rect_.PointAt(layout_.anchorMin);
  const Vector2 upper = parent->rect_.PointAt(layout_.anchorMax);
  return Rect::FromEdges(lower.x, lower.y, upper.x, upper.y);
}

void RectTransform::Refresh() {
  const Rect span = AnchorSpan();
  Transform::SetLocalPosition(
      {span.PointAt(layout_.pivot) + layout_.anchoredPosition, LocalPosition().z});

  const Vector2 size = span.Size() + layout_.sizeDelta;
  const Rect rect{-size.x * layout_.pivot.x, -size.y * layout_.pivot.y, size.x, size.y};
  // Children depend on the rectangle and not on the position, so a mere move ends here.
  if (std::exchange(rect_, rect) != rect) NotifyChildren();
}

}  // namespace tl
