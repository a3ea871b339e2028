/*
 * Keeps a value and converts between it, a fraction of the track and the handle's anchors. A press
 * or drag goes from the pointer through FractionUnder and ValueAt to SetValue, and UpdateVisuals
 * takes the value back to the handle. OnPointerDown has to come before OnDrag, since it sets the
 * grab offset that the drag subtracts.
 */
#include "engine/ui/sliding_control.h"

#include "engine/core/describe.h"
#include "engine/ui/rect_transform_utility.h"

namespace tl {

REGISTER_TYPE(SlidingControl, Selectable);

void SlidingControl::Describe(Type<SlidingControl>& type) {
  type.Field("value", &SlidingControl::value_)
      .Field("handleRect", &SlidingControl::handleRect)
      .Field("direction", &SlidingControl::direction)
      .Field("onValueChanged", &SlidingControl::onValueChanged)
      .Method("SetValue", &SlidingControl::SetValue)
      .Method("SetValueWithoutNotify", &SlidingControl::SetValueWithoutNotify);
}

void SlidingControl::SetValue(float value) {
  const float before = Value();
  SetValueWithoutNotify(value);
  // Both sides are constrained, so pushing against an end raises nothing: in a range of 0..1,
  // setting 1.5 at 1 stores 1 again.
  if (value_ != before) onValueChanged.Raise(value_);
}

void SlidingControl::SetValueWithoutNotify(float value) {
  // A stored NaN would differ even from itself, so the old value stays.
  if (std::isnan(value)) return;
  value_ = Constrain(value);
  UpdateVisuals();
}

float SlidingControl::NormalizedValue() const {
  return Mathf::InverseLerp(ValueAt(0), ValueAt(1), Value());
}

void SlidingControl::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  const std::optional<float> fraction = FractionUnder(eventData);
  if (!fraction) return;
  const bool onHandle =
      handleRect && RectTransformUtility::RectangleContainsScreenPoint(
                        *handleRect, eventData.position, eventData.PressEventCamera());
  // The middle stops half a span short of each end. With a span of 0.2, a normalized value of 0.25
  // puts it at 0.25 * 0.8 + 0.1 = 0.3, and a grab at 0.35 gives an offset of 0.05.
  const float middle = NormalizedValue() * (1 - HandleSpan()) + HandleSpan() / 2;
  grabOffset_ = onHandle ? *fraction - middle : 0;
  // A press on the bare track brings the handle to the pointer at once; one on the handle moves
  // nothing yet.
  if (!onHandle) OnDrag(eventData);
}

void SlidingControl::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void SlidingControl::OnDrag(PointerEventData& eventData) {
  const std::optional<float> fraction = FractionUnder(eventData);
  const float travel = 1 - HandleSpan();
  // A handle as long as the track has nowhere to go, and travel is the divisor below.
  if (!fraction || travel <= 0 || !Accepts(eventData)) return;
  // Inverts the formula for the middle: (0.35 - 0.05 - 0.1) / 0.8 = 0.25. A pointer past an end is
  // brought back by Constrain.
  SetValue(ValueAt((*fraction - grabOffset_ - HandleSpan() / 2) / travel));
}

void SlidingControl::OnMove(AxisEventData& eventData) {
  if (!AcceptsKeys()) return;
  const float steps = Along(GetAxis(), eventData.moveVector);
  SetValue(Value() + KeyStep() * (IsReversed() ? -steps : steps));
}

void SlidingControl::LateUpdate() {
  Selectable::LateUpdate();
  // Repeated here because public fields such as direction can change without SetValue.
  UpdateVisuals();
}

Ref<RectTransform> SlidingControl::Track() const {
  return handleRect ? handleRect->Parent().As<RectTransform>() : GetRectTransform();
}

void SlidingControl::UpdateVisuals() {
  const float start = NormalizedValue() * (1 - HandleSpan());
  if (handleRect) Stretch(*handleRect, start, start + HandleSpan());
}

void SlidingControl::Stretch(RectTransform& part, float from, float to) const {
  // Reversing mirrors the ends and swaps them, so lower stays below upper: 0.2 to 0.5 becomes 0.5
  // to 0.8.
  const Vector2 lower = WithAlong(GetAxis(), part.AnchorMin(), IsReversed() ? 1 - to : from);
  const Vector2 upper = WithAlong(GetAxis(), part.AnchorMax(), IsReversed() ? 1 - from : to);
  if (lower != part.AnchorMin()) part.SetAnchorMin(lower);
  if (upper != part.AnchorMax()) part.SetAnchorMax(upper);
}

Axis SlidingControl::GetAxis() const {
  // Relies on the enum listing both horizontal directions first.
  return direction <= SlideDirection::RightToLeft ? Axis::Horizontal : Axis::Vertical;
}

bool SlidingControl::IsReversed() const {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

std::optional<float> SlidingControl::FractionUnder(const PointerEventData& eventData) const {
  const Ref<RectTransform> track = Track();
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *track, eventData.position, eventData.PressEventCamera());
  const float length = Along(GetAxis(), track->GetRect().Size());
  if (!local || length <= 0) return std::nullopt;
  const float fraction = Along(GetAxis(), *local - track->GetRect().Min()) / length;
  return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace tl
