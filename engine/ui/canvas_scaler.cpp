/*
 * Derives one scale from the two ratios of screen size to reference size, by the match mode.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/screen.h"

namespace tl {

REGISTER_TYPE(CanvasScaler, UIBehaviour);

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
  // Guards the divisions below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float byWidth = static_cast<float>(Screen::Width()) / referenceResolution.x;
  const float byHeight = static_cast<float>(Screen::Height()) / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // Blends by ratio, not by sum: 2 and 0.5 at a match of 0.5 give 2 * 0.25^0.5 = 1, where a plain
  // mean gives 1.25.
  return byWidth * std::pow(byHeight / byWidth, Mathf::Clamp01(matchWidthOrHeight));
}

}  // namespace tl
