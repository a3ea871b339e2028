#pragma once

#include "framework/tween/tween_presets.h"

namespace tl {

/// A transition that only fades.
class AlphaTweenPreset : public TweenPreset {
 public:
  float fromAlpha = 1;
  float toAlpha = 1;

  static void Describe(Type<AlphaTweenPreset>& type);

 protected:
  void Setup() override;
};

/// A transition that slides in from above while it fades in.
class SlideFadeTweenPreset : public TweenPreset {
 public:
  int reversed = 0;  // 1, and no other number, makes it the way out
  AnimationCurve fadeCurve = AnimationCurve::Linear();
  float fadeDuration = 0.4f;

  static void Describe(Type<SlideFadeTweenPreset>& type);

 protected:
  void Setup() override;
};

}  // namespace tl
