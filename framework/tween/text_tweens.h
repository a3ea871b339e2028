#pragma once

#include "framework/tween/value_tween.h"

// Tweens of text.

namespace tl {

class CurveEffect;

/// The alpha of the object's rich text in the world. Without one it reads 1 and writes nothing.
class TweenGraphicAlpha : public ValueTween<float, Overshoot::Hold> {
 public:
  TweenGraphicAlpha() : ValueTween(1) {}
  static Ref<TweenGraphicAlpha> Begin(const Ref<GameObject>& target, float duration, float alpha);

  float Value() override;
  void SetValue(float alpha) override;

  static void Describe(Type<TweenGraphicAlpha>& type);
};

/// That text's character spacing, likewise.
class TweenTextFloat : public ValueTween<float, Overshoot::Hold> {
 public:
  TweenTextFloat() : ValueTween(0) {}
  static Ref<TweenTextFloat> Begin(const Ref<GameObject>& target, float duration, float spacing);

  float Value() override;
  void SetValue(float spacing) override;

  static void Describe(Type<TweenTextFloat>& type);
};

/// How far an effect bends its text.
class TweenCurveText : public ValueTween<float, Overshoot::Follow> {
 public:
  Ref<CurveEffect> target;

  TweenCurveText() : ValueTween(0) { to = 1; }

  float Value() override;
  void SetValue(float bend) override;

  static void Describe(Type<TweenCurveText>& type);
};

}  // namespace tl
