#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/unity_event.h"
#include "engine/ui/axis.h"
#include "engine/ui/selectable.h"

namespace tl {

NAMED_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// What a slider and a scrollbar share: a value, set by moving a handle along a track.
class SlidingControl : public Selectable,
                       public IInitializePotentialDragHandler,
                       public IDragHandler,
                       public IMoveHandler {
 public:
  Ref<RectTransform> handleRect;  // its parent is the track, and the control drives its anchors
  SlideDirection direction = SlideDirection::LeftToRight;
  UnityEventOf<float> onValueChanged;

  float Value() const { return Constrain(value_); }
  /// Raises the event when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// 0 at the start of the track and 1 at its end.
  float NormalizedValue() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  static void Describe(Type<SlidingControl>& type);

 protected:
  void LateUpdate() override;

  /// The value at a fraction of the track.
  virtual float ValueAt(float fraction) const { return fraction; }
  /// The nearest value that the control can have.
  virtual float Constrain(float value) const { return Mathf::Clamp01(value); }
  /// How far an arrow key moves the value.
  virtual float KeyStep() const { return (ValueAt(1) - ValueAt(0)) / 10; }
  /// The share of the track that the handle spans.
  virtual float HandleSpan() const { return 0; }
  virtual Ref<RectTransform> Track() const;
  virtual void UpdateVisuals();

  /// Anchors a part between two fractions of its parent, counted in the control's direction.
  void Stretch(RectTransform& part, float from, float to) const;

 private:
  Axis GetAxis() const;
  bool IsReversed() const;
  std::optional<float> FractionUnder(const PointerEventData& eventData) const;

  float value_ = 0;
  float grabOffset_ = 0;  // from the handle's middle to the pointer, as a share of the track
};

}  // namespace tl
