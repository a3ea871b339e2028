#include "framework/tools/spring_math.h"

#include <algorithm>

namespace tl::MathTools {

namespace {

constexpr float kStepSeconds = 0.001f;
constexpr float kFramesPerStep = 0.06f;

int StepsIn(float deltaTime) { return Mathf::RoundToInt(Mathf::Clamp01(deltaTime) * 1000); }

template <class V>
V Decay(V& velocity, float strength, float deltaTime) {
  const auto steps = static_cast<float>(StepsIn(deltaTime));
  const float keptPerStep = std::max(1 - strength * kStepSeconds, 0.0f);
  const float kept = std::pow(keptPerStep, steps);
  // Without damping the quotient is 0 / 0, and its limit is the number of steps.
  const float coasted = keptPerStep == 1 ? steps : (kept - 1) / std::log(keptPerStep);
  const V displacement = velocity * coasted * kFramesPerStep;
  velocity = velocity * kept;
  return displacement;
}

}  // namespace

float SpringFactor(float strength, float deltaTime) {
  return SpringApproach(0, 1, strength, deltaTime);
}

float SpringApproach(float from, float to, float strength, float deltaTime) {
  for (int steps = StepsIn(deltaTime); steps > 0; --steps) {
    from = Mathf::Lerp(from, to, strength * kStepSeconds);
  }
  return from;
}

Vector2 SpringMove2(Vector2 from, Vector2 to, float strength, float deltaTime) {
  return Lerp(from, to, SpringFactor(strength, deltaTime));
}

Vector3 SpringMove3(Vector3 from, Vector3 to, float strength, float deltaTime) {
  return Lerp(from, to, SpringFactor(strength, deltaTime));
}

Quaternion SpringRotate(Quaternion from, Quaternion to, float strength, float deltaTime) {
  return Quaternion::Slerp(from, to, SpringFactor(strength, deltaTime));
}

Vector2 SpringDecay(Vector2& velocity, float strength, float deltaTime) {
  return Decay(velocity, strength, deltaTime);
}

Vector3 SpringDecay(Vector3& velocity, float strength, float deltaTime) {
  return Decay(velocity, strength, deltaTime);
}

}  // namespace tl::MathTools
