#pragma once

#include "engine/core/color.h"
#include "framework/tween/value_tween.h"

// Tweens of how an object looks. Without the component that they need they write nothing.

namespace tl {

/// The colour of the first that the object has of: a sprite renderer, an image, any other
/// renderer's material, a skeleton on a canvas, and a light. A light that goes dark is switched
/// off.
class TweenColor : public ValueTween<Color, Overshoot::Hold> {
 public:
  TweenColor() : ValueTween(Color::kWhite) {}
  static Ref<TweenColor> Begin(const Ref<GameObject>& target, float duration, Color color);

  Color Value() override;
  void SetValue(Color color) override;

  static void Describe(Type<TweenColor>& type);

 private:
  Color* FindColor() const;
};

/// An image's fill amount.
class TweenFill : public ValueTween<float, Overshoot::Hold> {
 public:
  TweenFill() : ValueTween(1) {}
  static Ref<TweenFill> Begin(const Ref<GameObject>& target, float duration, float fill);

  float Value() override;
  void SetValue(float fill) override;

  static void Describe(Type<TweenFill>& type);
};

}  // namespace tl
