#pragma once

#include "framework/tween/value_tween.h"

// Tweens of an object's position, rotation and scale. Each `Begin` starts from the present value.

namespace tl {

class TweenPosition : public ValueTween<Vector3, Overshoot::Follow> {
 public:
  bool worldSpace = false;

  TweenPosition() : ValueTween(Vector3::kZero) {}
  static Ref<TweenPosition> Begin(const Ref<GameObject>& target, float duration, Vector3 position);
  static Ref<TweenPosition> Begin(const Ref<GameObject>& target, float duration, Vector3 position,
                                  bool worldSpace);

  Vector3 Value() override;
  void SetValue(Vector3 position) override;

  static void Describe(Type<TweenPosition>& type);
};

/// Its values are the local Euler angles, in degrees.
class TweenRotation : public ValueTween<Vector3, Overshoot::Hold> {
 public:
  /// Take the shorter way between the two rotations, instead of running through each angle.
  bool quaternionLerp = false;

  TweenRotation() : ValueTween(Vector3::kZero) {}
  static Ref<TweenRotation> Begin(const Ref<GameObject>& target, float duration,
                                  Quaternion rotation);

  Vector3 Value() override { return transform->LocalEulerAngles(); }
  void SetValue(Vector3 degrees) override { transform->SetLocalEulerAngles(degrees); }

  static void Describe(Type<TweenRotation>& type);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

class TweenScale : public ValueTween<Vector3, Overshoot::Follow> {
 public:
  TweenScale() : ValueTween(Vector3::kOne) {}
  static Ref<TweenScale> Begin(const Ref<GameObject>& target, float duration, Vector3 scale);

  Vector3 Value() override { return transform->LocalScale(); }
  void SetValue(Vector3 scale) override { transform->SetLocalScale(scale); }

  static void Describe(Type<TweenScale>& type);
};

/// Carries the object to the pose of another, following it as it moves.
class TweenTransform : public TweenBase {
 public:
  /// Without one, the start is the object's own pose at the tween's very first update.
  Ref<Transform> fromTransform;
  Ref<Transform> toTransform;
  bool parentWhenFinished = false;

  static Ref<TweenTransform> Begin(const Ref<GameObject>& target, float duration,
                                   const Ref<Transform>& to);
  static Ref<TweenTransform> Begin(const Ref<GameObject>& target, float duration,
                                   const Ref<Transform>& from, const Ref<Transform>& to);

  static void Describe(Type<TweenTransform>& type);

 protected:
  void OnUpdate(float value, bool isFinished) override;

 private:
  struct Pose {
    explicit Pose(const Transform& of)
        : position(of.Position()), rotation(of.Rotation()), localScale(of.LocalScale()) {}
    Vector3 position;
    Quaternion rotation;
    Vector3 localScale;
  };

  std::optional<Pose> startPose_;
};

}  // namespace tl
