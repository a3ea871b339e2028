#pragma once

#include <vector>

#include "engine/core/vector.h"

// Lines and curves through points.

namespace tl {

namespace CommonTools {

/// Evenly spaced in time along the curve, `smoothness` of them for each control point.
std::vector<Vector3> BezierPoints(const std::vector<Vector3>& controlPoints, float smoothness);

}  // namespace CommonTools

namespace HelperUtils {

/// Infinite for an upright line. The forms for points in space use x and y.
inline float Slope(Vector2 p1, Vector2 p2) { return (p2.y - p1.y) / (p2.x - p1.x); }
inline float Slope(Vector3 p1, Vector3 p2) { return Slope(p1.XY(), p2.XY()); }

/// The foot of the perpendicular onto the line through two different points.
Vector2 ClosestPointOnLine(Vector2 p1, Vector2 p2, Vector2 point);
inline Vector2 ClosestPointOnLine(Vector3 p1, Vector3 p2, Vector3 point) {
  return ClosestPointOnLine(p1.XY(), p2.XY(), point.XY());
}

float PolylineLength(const std::vector<Vector2>& points);

}  // namespace HelperUtils

}  // namespace tl
