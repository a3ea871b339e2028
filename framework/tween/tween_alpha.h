#pragma once

#include "framework/tween/value_tween.h"

namespace tl {

/// Fades the first that the object has of: rich text in the world or on a canvas, a canvas group,
/// an image, a sprite renderer, any other renderer's material, and any other graphic.
class TweenAlpha : public ValueTween<float, Overshoot::Hold> {
 public:
  TweenAlpha() : ValueTween(1) {}
  static Ref<TweenAlpha> Begin(const Ref<GameObject>& target, float duration, float alpha);

  /// 1 when there is nothing to fade.
  float Value() override;
  void SetValue(float alpha) override;

  static void Describe(Type<TweenAlpha>& type);

 private:
  float* FindAlpha() const;
};

}  // namespace tl
