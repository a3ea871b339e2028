#include "framework/tween/spring_position.h"

#include "engine/core/describe.h"
#include "framework/tools/spring_math.h"
#include "framework/tools/transform_extensions.h"
#include "framework/tween/real_time.h"

namespace tl {

REGISTER_TYPE(SpringPosition, RuvoBehaviour);

namespace {

// Shares of the squared distance at the start.
constexpr float kWorldArrival = 0.001f;
constexpr float kLocalArrival = 0.00001f;

}  // namespace

void SpringPosition::Describe(Type<SpringPosition>& type) {
  type.Field("target", &SpringPosition::target)
      .Field("strength", &SpringPosition::strength)
      .Field("worldSpace", &SpringPosition::worldSpace)
      .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
      .Menu("Ruvo/Tween/Spring Position");
}

Ref<SpringPosition> SpringPosition::Begin(const Ref<GameObject>& object, Vector3 target,
                                          float strength) {
  const auto spring = object->GetOrAddComponent<SpringPosition>();
  spring->target = target;
  spring->strength = strength;
  spring->onFinished = nullptr;
  if (!spring->Enabled()) spring->threshold = 0;
  spring->SetEnabled(true);
  return spring;
}

void SpringPosition::Update() {
  Vector3 position = TransformExtensions::GetPosition(transform, worldSpace);
  if (threshold == 0) {
    threshold = (target - position).SqrMagnitude() * (worldSpace ? kWorldArrival : kLocalArrival);
  }
  const float delta = ignoreTimeScale ? RealTime::DeltaTime() : Time::DeltaTime();
  position = MathTools::SpringMove3(position, target, strength, delta);
  const bool arrived = threshold >= (target - position).SqrMagnitude();
  TransformExtensions::SetPosition(transform, arrived ? target : position, worldSpace);
  if (!arrived) return;
  NotifyFinished();
  SetEnabled(false);
}

void SpringPosition::NotifyFinished() {
  *Current = this;
  onFinished();
  *Current = nullptr;
}

}  // namespace tl
