#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace tl {

/// One straight piece of a glyph's closed contours. Ink is wherever they wind round a point.
struct OutlineSegment {
  Vector2 from, to;
};

/// For a segment that is not level: where it crosses that height, and 1 if upward, else -1.
inline float XAt(const OutlineSegment& s, float y) {
  return s.from.x + (y - s.from.y) / (s.to.y - s.from.y) * (s.to.x - s.from.x);
}
inline int Direction(const OutlineSegment& s) { return s.to.y > s.from.y ? 1 : -1; }

/// The pieces that part ink from paper. Fonts draw many letters as strokes that overlap, and an
/// edge buried in ink would show as a seam.
std::vector<OutlineSegment> Silhouette(const std::vector<OutlineSegment>& outline);

}  // namespace tl
