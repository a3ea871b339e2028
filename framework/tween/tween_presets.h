#pragma once

#include "framework/tween/tween_group_driver.h"

// Ready-made transitions. Those that slide take the template's world position when they wake, and
// move its local position to that: they suit a panel that wakes as a root, and so is saved active.

namespace tl {

/// A driver whose tweens share one curve, duration and delay.
class TweenPreset : public TweenGroupDriver {
 public:
  AnimationCurve curve = AnimationCurve::Linear();
  float duration = 1;
  float delay = 0;

  static void Describe(Type<TweenPreset>& type);

 protected:
  void ConfigureTween(TweenBase& tween) override;

  /// Where a slide ends.
  Vector2 RestingPoint() const { return templateObject->transform->Position().XY(); }
  /// One screen height up, straight above that.
  Vector2 PointAbove() const;

  /// Slides in from a point, narrowing from a stretch as it arrives; or the reverse.
  void CreateSlide(Vector2 start, bool outward);
  /// Fades in, or out, with a curve and a duration of its own.
  void CreateFade(const AnimationCurve& fadeCurve, float fadeDuration, bool outward);
};

/// In from above. In these presets, `reversed` other than 0 makes the way out of the way in.
class SlideUpTweenPreset : public TweenPreset {
 public:
  int reversed = 0;

  static void Describe(Type<SlideUpTweenPreset>& type);

 protected:
  void Setup() override;
};

/// Grows from nothing while it fades in.
class ScaleFadeTweenPreset : public TweenPreset {
 public:
  int reversed = 0;
  AnimationCurve fadeCurve = AnimationCurve::Linear();
  float fadeDuration = 0.4f;

  static void Describe(Type<ScaleFadeTweenPreset>& type);

 protected:
  void Setup() override;
};

/// In from one edge of the screen.
class ScreenSlideTweenPreset : public TweenPreset {
 public:
  static constexpr int kLeft = 1, kRight = 2, kTop = 3, kBottom = 4;

  int reversed = 0;
  int slideFrom = kLeft;  // any other number stays in place

  static void Describe(Type<ScreenSlideTweenPreset>& type);

 protected:
  void Setup() override;
};

class ScaleTweenPreset : public TweenPreset {
 public:
  Vector3 scaleFrom = Vector3::kOne;
  Vector3 scaleTo = Vector3::kOne;

  static void Describe(Type<ScaleTweenPreset>& type);

 protected:
  void Setup() override;
};

}  // namespace tl
