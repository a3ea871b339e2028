#include "framework/tween/cubic_bezier.h"

namespace tl {

void CubicBezier::UpdateCoefficients() {
  const std::array points{startPoint, startHandle, endHandle, endPoint};
  if (points == cachedPoints_) return;
  cachedPoints_ = points;
  const Vector3 second = startPoint + startHandle, third = endPoint + endHandle;
  linear_ = (second - startPoint) * 3;
  quadratic_ = (third - second) * 3 - linear_;
  cubic_ = endPoint - startPoint - linear_ - quadratic_;
}

Vector3 CubicBezier::Evaluate(float t) {
  UpdateCoefficients();
  return startPoint + (cubic_ * (t * t * t) + quadratic_ * (t * t) + linear_ * t);
}

}  // namespace tl
