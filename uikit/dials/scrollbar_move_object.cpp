/*
 * Listens to the scrollbar while enabled and places the target at a distance from its origin that
 * is proportional to the value.
 */
#include "uikit/dials/scrollbar_move_object.h"

#include "engine/core/describe.h"
#include "engine/ui/scrollbar.h"

namespace tl {

REGISTER_TYPE(ScrollbarMoveObject, RuvoBehaviour);

void ScrollbarMoveObject::Describe(Type<ScrollbarMoveObject>& type) {
  type.Field("target", &ScrollbarMoveObject::target)
      .Header("ScrollbarMoveObject")
      .Tooltip("需要移动的对象")
      .Field("moveFactor", &ScrollbarMoveObject::moveFactor)
      .Field("scrollbar", &ScrollbarMoveObject::scrollbar)
      .Field("moveAxis", &ScrollbarMoveObject::moveAxis)
      .Method("OnValue", &ScrollbarMoveObject::OnValue)
      .Method("SetValue", &ScrollbarMoveObject::SetValue);
}

void ScrollbarMoveObject::OnValue(float value) {
  const Vector2 direction = moveAxis == kAlongY ? Vector2::kUp : Vector2::kRight;
  // Reckoned from origin and not from the present position, so repeated calls do not add up. With
  // a factor of 400, a value of 0.25 gives 100 units.
  target->transform->SetLocalPosition(origin + direction * (moveFactor * value));
}

void ScrollbarMoveObject::OnEnable() {
  RuvoBehaviour::OnEnable();
  // Read anew each time, so a target that was left displaced starts from there.
  origin = target->transform->LocalPosition().XY();
  scrollbar->onValueChanged.Add(this, &ScrollbarMoveObject::OnValue);
}

void ScrollbarMoveObject::OnDisable() {
  RuvoBehaviour::OnDisable();
  if (scrollbar) scrollbar->onValueChanged.Clear();
}

}  // namespace tl
