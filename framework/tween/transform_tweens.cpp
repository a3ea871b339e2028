/*
 * Moves, turns and scales objects by writing to their transform on each tween update. Position,
 * rotation and scale run between two stored vectors, with the arithmetic left to `ValueTween`
 * except for the quaternion path of the rotation. `TweenTransform` stores no end values: it reads
 * the poses of other transforms at each update. The `Begin` functions go through
 * `TweenBase::Begin`, or `BeginToward`, and set the ends after the restart.
 */
#include "framework/tween/transform_tweens.h"

#include "engine/core/describe.h"
#include "framework/tools/transform_extensions.h"

namespace tl {

REGISTER_TYPE(TweenPosition, TweenBase);
REGISTER_TYPE(TweenRotation, TweenBase);
REGISTER_TYPE(TweenScale, TweenBase);
REGISTER_TYPE(TweenTransform, TweenBase);

void TweenPosition::Describe(Type<TweenPosition>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume)
      .Field("worldSpace", &TweenPosition::worldSpace)
      .Menu("Ruvo/Tween/Tween Position");
}

Ref<TweenPosition> TweenPosition::Begin(const Ref<GameObject>& target, float duration,
                                        Vector3 position) {
  return BeginToward<TweenPosition>(target, duration, position);
}

Ref<TweenPosition> TweenPosition::Begin(const Ref<GameObject>& target, float duration,
                                        Vector3 position, bool worldSpace) {
  const auto tween = TweenBase::Begin<TweenPosition>(target, duration);
  // Set before `Aim`, because `Value()` and `SetValue()` both depend on it: the present position
  // has to be read in the space that the end is given in.
  tween->worldSpace = worldSpace;
  tween->Aim(position);
  return tween;
}

Vector3 TweenPosition::Value() { return TransformExtensions::GetPosition(transform, worldSpace); }

void TweenPosition::SetValue(Vector3 position) {
  TransformExtensions::SetPosition(transform, position, worldSpace);
}

void TweenRotation::Describe(Type<TweenRotation>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume)
      .Field("quaternionLerp", &TweenRotation::quaternionLerp)
      .Menu("Ruvo/Tween/Tween Rotation");
}

Ref<TweenRotation> TweenRotation::Begin(const Ref<GameObject>& target, float duration,
                                        Quaternion rotation) {
  // The ends are kept as Euler angles, so the quaternion is converted here, and converted back if
  // `quaternionLerp` is on.
  return BeginToward<TweenRotation>(target, duration, rotation.EulerAngles());
}

void TweenRotation::OnUpdate(float value, bool isFinished) {
  if (!quaternionLerp) return ValueTween::OnUpdate(value, isFinished);
  // From 350 to 10 degrees about one axis this turns 20 degrees through 0, where running through
  // the angles would go 340 degrees back.
  transform->SetLocalRotation(
      Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), value));
}

void TweenScale::Describe(Type<TweenScale>& type) {
  DescribeEnds(type, TweenCommands::CaptureAndAssume).Menu("Ruvo/Tween/Tween Scale");
}

Ref<TweenScale> TweenScale::Begin(const Ref<GameObject>& target, float duration, Vector3 scale) {
  return BeginToward<TweenScale>(target, duration, scale);
}

void TweenTransform::Describe(Type<TweenTransform>& type) {
  type.Field("fromTransform", &TweenTransform::fromTransform)
      .Field("toTransform", &TweenTransform::toTransform)
      .Field("parentWhenFinished", &TweenTransform::parentWhenFinished)
      .Menu("Ruvo/Tween/Tween Transform");
}

Ref<TweenTransform> TweenTransform::Begin(const Ref<GameObject>& target, float duration,
                                          const Ref<Transform>& to) {
  return Begin(target, duration, nullptr, to);
}

Ref<TweenTransform> TweenTransform::Begin(const Ref<GameObject>& target, float duration,
                                          const Ref<Transform>& from, const Ref<Transform>& to) {
  const auto tween = TweenBase::Begin<TweenTransform>(target, duration);
  tween->fromTransform = from;
  tween->toTransform = to;
  // Comes after both transforms are set, since it may sample at once and `OnUpdate()` does nothing
  // without `toTransform`.
  tween->FinishIfInstant();
  return tween;
}

void TweenTransform::OnUpdate(float value, bool isFinished) {
  if (!toTransform) return;
  // Taken once and kept for the life of the component, so a later run without `fromTransform`
  // starts from this same pose and not from where the object then stands.
  if (!startPose_) startPose_.emplace(*transform);
  const Pose start = fromTransform ? Pose(*fromTransform) : *startPose_;
  // Read anew at each update, which is how the tween follows an end that moves.
  const Pose end(*toTransform);
  // Unclamped, so an easing curve may carry the object past the end: from 0 to 10, a value of 1.1
  // gives 11. Position and rotation are in world space, the scale is local.
  transform->SetPosition(MathTools::LerpUnclamped(start.position, end.position, value));
  transform->SetLocalScale(MathTools::LerpUnclamped(start.localScale, end.localScale, value));
  transform->SetRotation(Quaternion::Slerp(start.rotation, end.rotation, value));
  // Parented last: a local scale written after this would be measured against the new parent.
  if (parentWhenFinished && isFinished) transform->SetParent(toTransform);
}

}  // namespace tl
