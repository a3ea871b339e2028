/*
 * Maps the shared sliding value onto a range of numbers and shows it as a fill, with or without a
 * handle.
 */
#include "engine/ui/slider.h"

#include "engine/core/describe.h"
#include "engine/ui/image.h"

namespace tl {

REGISTER_TYPE(Slider, SlidingControl);

void Slider::Describe(Type<Slider>& type) {
  type.Field("fillRect", &Slider::fillRect)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers);
}

float Slider::Constrain(float value) const {
  // Clamps last, so rounding cannot leave the range.
  return Mathf::Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

Ref<RectTransform> Slider::Track() const {
  // With a fill but no handle, pointers are measured against the rectangle that the fill's anchors
  // are fractions of.
  return fillRect && !handleRect ? fillRect->Parent().As<RectTransform>() : SlidingControl::Track();
}

void Slider::UpdateVisuals() {
  SlidingControl::UpdateVisuals();
  if (!fillRect) return;
  const Ref<Image> image = fillRect->GetComponent<Image>();
  if (image && image->type == ImageType::Filled) {
    image->fillAmount = NormalizedValue();
  } else {
    Stretch(*fillRect, 0, NormalizedValue());
  }
}

}  // namespace tl
