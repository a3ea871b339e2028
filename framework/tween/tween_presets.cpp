/*
 * Builds the tweens of ready-made transitions when the driver wakes. Each `Setup()` works out its
 * start and end values and creates tweens through `CreateTween()`, which calls `ConfigureTween()`
 * to give them the common curve, duration and delay. Way in and way out use the same values with
 * the ends swapped. Positions and screen sizes are read once, during `Setup()`, so later changes
 * to them don't reach the tweens.
 */
#include "framework/tween/tween_presets.h"

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_alpha.h"

namespace tl {

REGISTER_TYPE(TweenPreset, TweenGroupDriver);
REGISTER_TYPE(SlideUpTweenPreset, TweenPreset);
REGISTER_TYPE(ScaleFadeTweenPreset, TweenPreset);
REGISTER_TYPE(ScreenSlideTweenPreset, TweenPreset);
REGISTER_TYPE(ScaleTweenPreset, TweenPreset);

void TweenPreset::Describe(Type<TweenPreset>& type) {
  type.Field("curve", &TweenPreset::curve)
      .Field("duration", &TweenPreset::duration)
      .Field("delay", &TweenPreset::delay);
}

// Runs inside `CreateTween()`, before the caller gets the tween, so whatever the caller sets
// afterwards wins.
void TweenPreset::ConfigureTween(TweenBase& tween) {
  TweenGroupDriver::ConfigureTween(tween);
  tween.animationCurve = curve;
  tween.duration = duration;
  tween.delay = delay;
}

Vector2 TweenPreset::PointAbove() const {
  // The screen height is the y itself and is not added to the resting y: resting at (200, 100) on
  // a screen 1080 high, the point is (200, 1080).
  return {RestingPoint().x, static_cast<float>(Screen::Height())};
}

void TweenPreset::CreateSlide(Vector2 start, bool outward) {
  constexpr float kStretch = 1.5f;
  const float height = templateObject->transform->LocalScale().y;
  CreateTween<TweenPosition>(start, RestingPoint(), outward);
  // Keeps the template's height and animates the width alone, from 1.5 to 1. The width ends at 1
  // whatever the template's own x scale is. Both tweens share a group, so they play together.
  CreateTween<TweenScale>({kStretch, height, 0}, {1, height, 0}, outward);
}

void TweenPreset::CreateFade(const AnimationCurve& fadeCurve, float fadeDuration, bool outward) {
  const auto fade = CreateTween<TweenAlpha>(0, 1, outward);
  // Overrides what `ConfigureTween()` has set; the common delay stays.
  fade->animationCurve = fadeCurve;
  fade->duration = fadeDuration;
}

void SlideUpTweenPreset::Describe(Type<SlideUpTweenPreset>& type) {
  type.Field("reversed", &SlideUpTweenPreset::reversed);
}

void SlideUpTweenPreset::Setup() {
  TweenPreset::Setup();
  // On the way in the panel comes down from the top edge; reversed, it leaves upward.
  CreateSlide(PointAbove(), reversed != 0);
}

void ScaleFadeTweenPreset::Describe(Type<ScaleFadeTweenPreset>& type) {
  type.Field("reversed", &ScaleFadeTweenPreset::reversed)
      .Field("fadeCurve", &ScaleFadeTweenPreset::fadeCurve)
      .Field("fadeDuration", &ScaleFadeTweenPreset::fadeDuration);
}

void ScaleFadeTweenPreset::Setup() {
  TweenPreset::Setup();
  CreateTween<TweenScale>(Vector3::kZero, {1, 1, 0}, reversed != 0);
  // With the default durations the fade is over after 0.4 seconds, while the growth takes the full
  // second.
  CreateFade(fadeCurve, fadeDuration, reversed != 0);
}

void ScreenSlideTweenPreset::Describe(Type<ScreenSlideTweenPreset>& type) {
  type.Field("reversed", &ScreenSlideTweenPreset::reversed)
      .Field("slideFrom", &ScreenSlideTweenPreset::slideFrom);
}

void ScreenSlideTweenPreset::Setup() {
  TweenPreset::Setup();
  // Starts as the resting point, and one coordinate is then replaced. On a screen 1920 wide,
  // `kLeft` gives x = -1920 and keeps the resting y. With a number that matches no edge the
  // position doesn't change, but the narrowing of `CreateSlide()` still plays.
  Vector2 start = RestingPoint();
  if (slideFrom == kLeft) start.x = static_cast<float>(-Screen::Width());
  if (slideFrom == kRight) start.x = static_cast<float>(Screen::Width());
  if (slideFrom == kTop) start.y = static_cast<float>(Screen::Height());
  if (slideFrom == kBottom) start.y = static_cast<float>(-Screen::Height());
  CreateSlide(start, reversed != 0);
}

void ScaleTweenPreset::Describe(Type<ScaleTweenPreset>& type) {
  type.Field("scaleFrom", &ScaleTweenPreset::scaleFrom)
      .Field("scaleTo", &ScaleTweenPreset::scaleTo);
}

void ScaleTweenPreset::Setup() {
  TweenPreset::Setup();
  // Has no `reversed`; exchanging `scaleFrom` and `scaleTo` gives the opposite way.
  CreateTween<TweenScale>(scaleFrom, scaleTo);
}

}  // namespace tl
