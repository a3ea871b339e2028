/*
 * Samples Bezier curves by repeated blending of their control points, and works out perpendicular
 * feet and lengths in the plane from slopes and distances.
 */
#include "framework/tools/line_tools.h"

#include <algorithm>

#include "framework/tools/math_tools.h"

namespace tl {

namespace {

Vector3 PointOnCurve(std::vector<Vector3> points, float t) {
  // Each pass blends neighbours and drops the last point, so four points become three, two and
  // then the one on the curve. The by-value parameter is the workspace, which leaves the caller's
  // control points intact for the next sample.
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      points[k] = MathTools::LerpUnclamped(points[k], points[k + 1], t);
    }
  }
  return points.front();
}

}  // namespace

std::vector<Vector3> CommonTools::BezierPoints(const std::vector<Vector3>& controlPoints,
                                               float smoothness) {
  const auto perPoint = static_cast<std::size_t>(Mathf::RoundToInt(std::max(smoothness, 1.0f)));
  std::vector<Vector3> points(perPoint * controlPoints.size());
  const float last = static_cast<float>(points.size()) - 1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = PointOnCurve(controlPoints, Mathf::InverseLerp(0, last, static_cast<float>(i)));
  }
  return points;
}

Vector2 HelperUtils::ClosestPointOnLine(Vector2 p1, Vector2 p2, Vector2 point) {
  const float k = Slope(p1, p2);
  if (k == 0) return {point.x, p1.y};
  // An upright line must leave before the formula, where an infinite slope would give NaN. For a
  // line from (0, 0) with slope 1, the point (2, 0) gets x = 2 / 2 = 1, so the foot is (1, 1).
  if (std::isinf(k)) return {p1.x, point.y};
  const float x = (point.x + k * (point.y - p1.y) + p1.x * k * k) / (k * k + 1);
  return {x, p1.y + k * (x - p1.x)};
}

float HelperUtils::PolylineLength(const std::vector<Vector2>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace tl
