#pragma once

#include "framework/tween/value_tween.h"

// Tweens of text.

namespace tl {

class CurveEffect;

class TextMeshPro;

/// A number of the object's rich text in the world. Without a text it reads 1 and writes nothing.
class TextNumberTween : public ValueTween<float, Overshoot::Hold> {
 public:
  float Value() override;
  void SetValue(float value) override;

 protected:
  using ValueTween::ValueTween;
  virtual float& Number(TextMeshPro& text) const = 0;
};

/// The alpha of the text's colour.
class TweenGraphicAlpha : public TextNumberTween {
 public:
  TweenGraphicAlpha() : TextNumberTween(1) {}
  static Ref<TweenGraphicAlpha> Begin(const Ref<GameObject>& target, float duration, float alpha);

  static void Describe(Type<TweenGraphicAlpha>& type);

 protected:
  float& Number(TextMeshPro& text) const override;
};

/// The text's character spacing.
class TweenTextFloat : public TextNumberTween {
 public:
  TweenTextFloat() : TextNumberTween(0) {}
  static Ref<TweenTextFloat> Begin(const Ref<GameObject>& target, float duration, float spacing);

  static void Describe(Type<TweenTextFloat>& type);

 protected:
  float& Number(TextMeshPro& text) const override;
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
