#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/unity_event.h"
#include "engine/input/handlers.h"
#include "engine/ui/axis.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

class Scrollbar;

/// What happens at the edge of the content: nothing, a rubber band, or a stop.
NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves a large content behind a small view, by drag, wheel or scrollbar. It clips nothing: put a
/// `Mask` on the viewport.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: the object's own rectangle
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds in which the band takes back two thirds of its stretch
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed that is left after a second
  float scrollSensitivity = 60;     // units for one notch of the wheel

  /// They run left to right and bottom to top, and are hidden while all the content is in view.
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  /// The normalized position, after each frame in which the content moved or changed its size.
  UnityEventOf<Vector2> onValueChanged;

  Vector2 velocity;  // units a second

  /// (0, 0) shows the content's lower-left corner, (1, 1) its upper-right.
  Vector2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { ScrollTo(Axis::Horizontal, position); }
  void SetVerticalNormalizedPosition(float position) { ScrollTo(Axis::Vertical, position); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  static void Describe(Type<ScrollRect>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// The content's anchored positions along one axis that keep it over the whole view.
  struct Range {
    float low, high;
    float view;  // the view's length
    float Clamp(float position) const { return Mathf::Clamp(position, low, high); }
  };

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
  Ref<RectTransform> ContentParent() const { return content->Parent().As<RectTransform>(); }
  Range RangeOf(Axis axis) const;
  float PositionOn(Axis axis) const { return Along(axis, content->AnchoredPosition()); }
  void MoveTo(Axis axis, float position);
  void ScrollTo(Axis axis, float normalized);
  void Coast(Axis axis, float seconds);
  void ShowOn(const Ref<Scrollbar>& scrollbar, Axis axis) const;

  bool dragging_ = false;
  Vector2 dragStart_;  // where the content would be with the pointer back at its press
  Vector2 lastPosition_;
  std::optional<Vector2> lastSize_;
};

}  // namespace tl
