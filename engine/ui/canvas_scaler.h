#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

/// `Expand` always shows the whole reference size, and `Shrink` never shows more than it.
NAMED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Scales the canvas of its object with the screen, so that it can be designed at one size.
class CanvasScaler : public UIBehaviour {
 public:
  Vector2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

  /// Screen pixels to one canvas unit.
  float ScaleFactor() const;

  static void Describe(Type<CanvasScaler>& type);
};

}  // namespace tl
