/*
 * Moves a content rectangle behind a view by drag, wheel, scrollbar or its own momentum. These
 * work on the content's anchored position, within the limits that `RangeOf` derives afresh from
 * the current rectangles. A drag sets the position directly while `LateUpdate` measures its speed;
 * once it ends, `Coast` carries that speed on and pulls the content back to its edge. `LateUpdate`
 * then updates the scrollbars and reports a change of position or size, so listeners hear at most
 * once a frame from there.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace tl {
namespace {

constexpr float kRestSpeed = 1;        // units a second
constexpr float kRestDistance = 0.1f;  // units
constexpr float kBandGive = 0.55f;     // how far the content follows at first, beyond its edge
constexpr float kSpeedMemory = 0.05f;  // seconds of a drag that decide the speed of its throw
constexpr float kShortestHandle = 0.08f;

/// How far the content gives when it is pulled beyond its edge: never a whole view.
float BandStretch(float pull, float view) {
  // In a view of 100, a pull of 100 stretches by 55 / 1.55, about 35; longer pulls approach 100
  // without reaching it.
  return view > 0 ? pull * kBandGive / (1 + std::abs(pull) * kBandGive / view) : 0;
}

/// The pull that gives this stretch.
float BandPull(float stretch, float view) {
  // The formula has no answer for a stretch of a whole view or more, which is passed through
  // unchanged.
  return std::abs(stretch) < view ? stretch / kBandGive / (1 - std::abs(stretch) / view) : stretch;
}

/// What is left after `seconds` of something that falls to about a third in each `period`.
float Decay(float seconds, float period) { return period > 0 ? std::exp(-seconds / period) : 0; }

/// The lower and upper edge of `rect` along an axis of `space`.
std::pair<float, float> EdgesIn(const Transform& space, const RectTransform& rect, Axis axis) {
  // Through local values where it can, as a window that opens is scaled to nothing.
  const auto edge = [&](Vector2 corner) {
    // A corner of `space` itself is already in its own coordinates.
    if (&rect == &space) return Along(axis, corner);
    const Vector3 point = rect.Parent().Get() == &space
                              ? rect.LocalPosition() + Scale(Vector3(corner), rect.LocalScale())
                              : space.InverseTransformPoint(rect.TransformPoint(corner));
    return Along(axis, point.XY());
  };
  // Sorted because a negative scale swaps the two corners.
  return std::minmax({edge(rect.GetRect().Min()), edge(rect.GetRect().Max())});
}

}  // namespace

REGISTER_TYPE(ScrollRect, UIBehaviour);

void ScrollRect::Describe(Type<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

Vector2 ScrollRect::NormalizedPosition() const {
  const auto along = [this](Axis axis) {
    const Range range = RangeOf(axis);
    const float travel = range.high - range.low;
    // Runs against the position: from -300 to 0, a position of -75 gives 0.25. At 0 the left or
    // lower edges of content and view meet; content without travel reports 0 too.
    return travel > 0 ? (range.high - PositionOn(axis)) / travel : 0;
  };
  return {along(Axis::Horizontal), along(Axis::Vertical)};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing stops a throw, even if no drag follows.
  if (eventData.button == MouseButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left || !content) return;
  dragging_ = true;
  dragStart_ = content->AnchoredPosition();
  if (movementType != ScrollMovement::Elastic) return;
  // The content may be caught while stretched. Storing the pull behind that stretch lets `OnDrag`
  // arrive at the same place before the pointer moves, so nothing jumps.
  for (const Axis axis : kBothAxes) {
    const Range range = RangeOf(axis);
    const float edge = range.Clamp(PositionOn(axis));
    dragStart_ = WithAlong(axis, dragStart_, edge + BandPull(PositionOn(axis) - edge, range.view));
  }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != MouseButton::Left || !content) return;
  const auto local = [&](Vector2 point) {
    // Both points are read in the parent's space, which stays put while the content moves under
    // the pointer.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*ContentParent(), point,
                                                                    eventData.PressEventCamera());
  };
  const auto from = local(eventData.pressPosition), to = local(eventData.position);
  if (!from || !to) return;

  for (const Axis axis : kBothAxes) {
    if (!Scrolls(axis)) continue;
    const Range range = RangeOf(axis);
    // Counts from the start of the drag, so rounding doesn't add up, and content pulled too far
    // returns as the pointer does.
    const float wanted = Along(axis, dragStart_ + *to - *from);
    const float edge = movementType == ScrollMovement::Unrestricted ? wanted : range.Clamp(wanted);
    const bool gives = movementType == ScrollMovement::Elastic;
    MoveTo(axis, gives ? edge + BandStretch(wanted - edge, range.view) : edge);
  }
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == MouseButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!content || dragging_) return;
  Vector2 notches = eventData.scrollDelta;
  if (!vertical && notches.x == 0) notches.x = -notches.y;  // most wheels turn one way only
  velocity = {};
  for (const Axis axis : kBothAxes) {
    if (!Scrolls(axis)) continue;
    const float wanted = PositionOn(axis) - Along(axis, notches) * scrollSensitivity;
    // The wheel stops at the edge even for elastic movement.
    const bool free = movementType == ScrollMovement::Unrestricted;
    MoveTo(axis, free ? wanted : RangeOf(axis).Clamp(wanted));
  }
}

void ScrollRect::OnEnable() {
  if (horizontalScrollbar) {
    horizontalScrollbar->onValueChanged.Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
  }
  if (verticalScrollbar) {
    verticalScrollbar->onValueChanged.Add(this, &ScrollRect::SetVerticalNormalizedPosition);
  }
}

void ScrollRect::OnDisable() {
  if (horizontalScrollbar) {
    horizontalScrollbar->onValueChanged.Remove(this, &ScrollRect::SetHorizontalNormalizedPosition);
  }
  if (verticalScrollbar) {
    verticalScrollbar->onValueChanged.Remove(this, &ScrollRect::SetVerticalNormalizedPosition);
  }
  // Enabled again, the view must not resume an old drag or throw.
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  const float seconds = Time::UnscaledDeltaTime();
  if (!inertia) velocity = {};
  if (!dragging_) {
    for (const Axis axis : kBothAxes) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  } else if (inertia && seconds > 0) {
    // `lastPosition_` still holds the position from the previous update here. The blend forgets
    // old speeds: a frame of 0.05 seconds keeps about 37% of the old value, so holding still
    // before release takes the force out of the throw.
    const Vector2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
    velocity = Lerp(speed, velocity, Decay(seconds, kSpeedMemory));
  }
  ShowOn(horizontalScrollbar, Axis::Horizontal);
  ShowOn(verticalScrollbar, Axis::Vertical);

  const Vector2 position = content->AnchoredPosition(), size = content->GetRect().Size();
  // Two separate statements, since joining the exchanges with `||` would leave the size unrecorded
  // whenever the position changed.
  const bool moved = std::exchange(lastPosition_, position) != position;
  const bool resized = std::exchange(lastSize_, size) != size;
  if (moved || resized) onValueChanged.Raise(NormalizedPosition());
}

ScrollRect::Range ScrollRect::RangeOf(Axis axis) const {
  const Transform& space = *ContentParent();
  const auto [viewLow, viewHigh] = EdgesIn(space, viewport ? *viewport : *GetRectTransform(), axis);
  const auto [contentLow, contentHigh] = EdgesIn(space, *content, axis);
  // The position at which the upper or right edges meet; `high` does the same for the other edges.
  // With a view of 0 to 200, content of 0 to 500 and position 0, the range is -300 to 0.
  const float low = PositionOn(axis) + viewHigh - contentHigh;
  const float high = PositionOn(axis) + viewLow - contentLow;
  if (low <= high) return {low, high, viewHigh - viewLow};

  // A content smaller than the view has one place, which its pivot chooses.
  const float rest = Lerp(high, low, Along(axis, content->Pivot()));
  // A pivot of 1 rests at the upper or right edge and a pivot of 0 at the opposite one, so a short
  // list with its pivot on top stays there.
  return {rest, rest, viewHigh - viewLow};
}

void ScrollRect::MoveTo(Axis axis, float position) {
  if (position == PositionOn(axis)) return;
  content->SetAnchoredPosition(WithAlong(axis, content->AnchoredPosition(), position));
}

void ScrollRect::ScrollTo(Axis axis, float normalized) {
  const Range range = RangeOf(axis);
  // The inverse of `NormalizedPosition`: 0.25 in a range of -300 to 0 gives -75.
  MoveTo(axis, Lerp(range.high, range.low, normalized));
  // Otherwise a throw would carry the content away from the place just chosen.
  velocity = WithAlong(axis, velocity, 0);
}

void ScrollRect::Coast(Axis axis, float seconds) {
  // The rate is the share of speed left after one second. As a power of the time, it slows equally
  // over one long frame or several short ones.
  float speed = Along(axis, velocity) * std::pow(Mathf::Clamp01(decelerationRate), seconds);
  if (std::abs(speed) < kRestSpeed) speed = 0;
  float position = PositionOn(axis) + speed * seconds;

  const float edge = RangeOf(axis).Clamp(position);
  if (position != edge && movementType != ScrollMovement::Unrestricted) {
    // Clamped movement keeps nothing, so position and speed end at the edge at once.
    const float kept = movementType == ScrollMovement::Elastic ? Decay(seconds, elasticity) : 0;
    const float stretch = (position - edge) * kept;
    position = std::abs(stretch) < kRestDistance ? edge : edge + stretch;
    speed *= kept * kept;  // the throw dies sooner than the stretch, so it turns back only once
  }
  velocity = WithAlong(axis, velocity, speed);
  // Content at rest isn't rewritten each frame, but the final snap to the edge, mostly larger than
  // 0.001, still gets through.
  if (speed != 0 || std::abs(position - PositionOn(axis)) > kRestDistance / 100) {
    MoveTo(axis, position);
  }
}

void ScrollRect::ShowOn(const Ref<Scrollbar>& scrollbar, Axis axis) const {
  if (!scrollbar) return;
  const Range range = RangeOf(axis);
  const float travel = range.high - range.low;
  const bool needed = travel > kRestDistance;
  if (scrollbar->gameObject->ActiveSelf() != needed) scrollbar->gameObject->SetActive(needed);
  if (!needed) return;
  // A view of 200 with 300 to travel fills 0.4 of the bar; very long content stops at the shortest
  // handle.
  scrollbar->size = std::max(range.view / (range.view + travel), kShortestHandle);
  // A notifying change would come back through `ScrollTo` and end the throw.
  scrollbar->SetValueWithoutNotify(Along(axis, NormalizedPosition()));
}

}  // namespace tl
