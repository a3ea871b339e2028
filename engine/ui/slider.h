#pragma once

#include "engine/ui/sliding_control.h"

namespace tl {

/// Picks a number from a range.
class Slider : public SlidingControl {
 public:
  /// Reaches from the start of its parent to the value; a filled image is filled instead.
  Ref<RectTransform> fillRect;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  static void Describe(Type<Slider>& type);

 protected:
  float ValueAt(float fraction) const override { return Lerp(minValue, maxValue, fraction); }
  float Constrain(float value) const override;
  float KeyStep() const override { return wholeNumbers ? 1 : SlidingControl::KeyStep(); }
  Ref<RectTransform> Track() const override;
  void UpdateVisuals() override;
};

}  // namespace tl
