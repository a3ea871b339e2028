#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/tween/value_tween.h"

// Tweens of a rectangle's size delta. On an object without a rectangle they throw.

namespace tl {

class TweenSize : public ValueTween<Vector2, Overshoot::Follow> {
 public:
  TweenSize() : ValueTween(Vector2::kZero) {}
  static Ref<TweenSize> Begin(const Ref<RectTransform>& rect, float duration, Vector2 size);

  Vector2 Value() override;
  void SetValue(Vector2 size) override;

  static void Describe(Type<TweenSize>& type);
};

/// One axis of the size; the other is kept.
template <float Vector2::*axis>
class SideTween : public ValueTween<float, Overshoot::Follow> {
 public:
  float Value() override { return transform.As<RectTransform>()->SizeDelta().*axis; }
  void SetValue(float length) override {
    const auto rect = transform.As<RectTransform>();
    Vector2 size = rect->SizeDelta();
    size.*axis = length;
    rect->SetSizeDelta(size);
  }

 protected:
  SideTween() : ValueTween(100) {}
};

class TweenWidth : public SideTween<&Vector2::x> {
 public:
  static Ref<TweenWidth> Begin(const Ref<RectTransform>& rect, float duration, int width);
  static void Describe(Type<TweenWidth>& type);
};

class TweenHeight : public SideTween<&Vector2::y> {
 public:
  static Ref<TweenHeight> Begin(const Ref<RectTransform>& rect, float duration, int height);
  static void Describe(Type<TweenHeight>& type);
};

}  // namespace tl
