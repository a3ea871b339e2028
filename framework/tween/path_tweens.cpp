#include "framework/tween/path_tweens.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/render/gizmos.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/transform_extensions.h"

namespace tl {

REGISTER_TYPE(TweenBezierPosition, TweenBase);
REGISTER_TYPE(TweenPositionPath, TweenBase);

void TweenBezierPosition::Describe(Type<TweenBezierPosition>& type) {
  type.Field("startPoint", &TweenBezierPosition::startPoint)
      .Field("startHandle", &TweenBezierPosition::startHandle)
      .Field("endHandle", &TweenBezierPosition::endHandle)
      .Field("endPoint", &TweenBezierPosition::endPoint);
}

Vector3 TweenBezierPosition::Evaluate(float t) {
  const auto at = [](const Ref<Transform>& point) {
    return point ? point->LocalPosition() : Vector3::kZero;
  };
  curve_.startPoint = at(startPoint);
  curve_.startHandle = at(startHandle);
  curve_.endHandle = at(endHandle);
  curve_.endPoint = at(endPoint);
  return curve_.Evaluate(t);
}

void TweenBezierPosition::OnDrawGizmos() {
  TweenBase::OnDrawGizmos();
  constexpr int kSegments = 100;
  const auto point = [this](int i) {
    return transform->TransformPoint(Evaluate(static_cast<float>(i) / kSegments));
  };
  Gizmos::SetColor(Color::kYellow);
  for (int i = 0; i < kSegments; ++i) Gizmos::DrawLine(point(i), point(i + 1));
}

void TweenPositionPath::Describe(Type<TweenPositionPath>& type) {
  type.Field("path", &TweenPositionPath::path).Field("worldSpace", &TweenPositionPath::worldSpace);
}

Vector3 TweenPositionPath::Value() const {
  return TransformExtensions::GetPosition(transform, worldSpace);
}

void TweenPositionPath::SetValue(Vector3 position) {
  TransformExtensions::SetPosition(transform, position, worldSpace);
}

int TweenPositionPath::SegmentIndex(float value) const {
  if (value == 0) return 0;
  const float place = (static_cast<float>(path.size()) - 1) * value;
  Debug::Log("path place {}", place);
  return Mathf::ToInt(place);
}

void TweenPositionPath::OnUpdate(float value, bool) {
  if (path.size() < 2) return;
  const auto start = static_cast<std::size_t>(SegmentIndex(value));
  Debug::Log("path points {} and {}", start, start + 1);
  const std::size_t end = std::min(start + 1, path.size() - 1);
  SetValue(MathTools::LerpUnclamped(path.at(start), path.at(end), value));
}

}  // namespace tl
