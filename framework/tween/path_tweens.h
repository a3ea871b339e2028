#pragma once

#include <vector>

#include "framework/tween/cubic_bezier.h"
#include "framework/tween/tween_base.h"

// Tweens that move an object along a path.

namespace tl {

/// Along a cubic curve whose points are the local positions of four transforms; a missing one is 0.
class TweenBezierPosition : public TweenBase {
 public:
  Ref<Transform> startPoint, startHandle, endHandle, endPoint;

  Vector3 Evaluate(float t);
  Vector3 Value() const { return transform->LocalPosition(); }
  void SetValue(Vector3 position) { transform->SetLocalPosition(position); }

  static void Describe(Type<TweenBezierPosition>& type);

 protected:
  void OnUpdate(float value, bool) override { SetValue(Evaluate(value)); }
  void OnDrawGizmos() override;

 private:
  CubicBezier curve_;
};

/// Through a list of points. The two ends of the present segment are weighted by the progress of
/// the whole path, so a path of more than one segment is travelled in jumps.
class TweenPositionPath : public TweenBase {
 public:
  std::vector<Vector2> path;
  bool worldSpace = false;

  void SetPath(std::vector<Vector2> points) { path = std::move(points); }
  int SegmentIndex(float value) const;
  Vector3 Value() const;
  void SetValue(Vector3 position);

  static void Describe(Type<TweenPositionPath>& type);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

}  // namespace tl
