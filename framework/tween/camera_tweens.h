#pragma once

#include "engine/render/camera.h"
#include "framework/tween/value_tween.h"

namespace tl {

/// A tween of one setting of the object's camera. Without a camera it throws.
template <float Camera::*setting>
class CameraTween : public ValueTween<float, Overshoot::Follow> {
 public:
  float Value() override { return *GetComponent<Camera>().*setting; }
  void SetValue(float value) override { *GetComponent<Camera>().*setting = value; }

 protected:
  using ValueTween::ValueTween;
};

class TweenFieldOfView : public CameraTween<&Camera::fieldOfView> {
 public:
  TweenFieldOfView() : CameraTween(45) {}
  static Ref<TweenFieldOfView> Begin(const Ref<GameObject>& target, float duration, float degrees);
  static void Describe(Type<TweenFieldOfView>& type);
};

class TweenOrthographicSize : public CameraTween<&Camera::orthographicSize> {
 public:
  TweenOrthographicSize() : CameraTween(1) {}
  static Ref<TweenOrthographicSize> Begin(const Ref<GameObject>& target, float duration,
                                          float size);
  static void Describe(Type<TweenOrthographicSize>& type);
};

}  // namespace tl
