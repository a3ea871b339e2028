#pragma once

#include <array>

#include "engine/core/vector.h"

namespace tl {

/// A cubic curve between two points. Each handle is an offset from its own end.
class CubicBezier {
 public:
  Vector3 startPoint, startHandle, endHandle, endPoint;

  CubicBezier() = default;
  CubicBezier(Vector3 p0, Vector3 h1, Vector3 h2, Vector3 p3)
      : startPoint(p0), startHandle(h1), endHandle(h2), endPoint(p3) {}

  /// Outside 0..1 the curve runs on past its ends.
  Vector3 Evaluate(float t);

  /// Does nothing while the points are what they were.
  void UpdateCoefficients();

 private:
  std::array<Vector3, 4> cachedPoints_;
  Vector3 cubic_, quadratic_, linear_;
};

}  // namespace tl
