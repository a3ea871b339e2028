#include "engine/text/outline.h"

#include <algorithm>

namespace tl {
namespace {

constexpr float kHair = 1e-4f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool IsInk(const std::vector<OutlineSegment>& outline, Vector2 point) {
  int winding = 0;
  for (const OutlineSegment& s : outline) {
    if ((s.from.y <= point.y) != (s.to.y <= point.y) && XAt(s, point.y) < point.x) {
      winding += Direction(s);
    }
  }
  return winding != 0;
}

/// Where others meet the segment, as rising fractions of it, and then 1.
std::vector<float> Cuts(const OutlineSegment& segment, const std::vector<OutlineSegment>& outline) {
  std::vector<float> cuts{1};
  const Vector2 along = segment.to - segment.from;
  for (const OutlineSegment& other : outline) {
    const Vector2 from = other.from - segment.from, to = other.to - segment.from;
    const float sideFrom = Cross(along, from), sideTo = Cross(along, to);
    if (sideFrom * sideTo > 0 || sideFrom == sideTo) continue;
    const float cut = Cross(from, to) / (sideTo - sideFrom);
    if (cut > kHair && cut < 1 - kHair) cuts.push_back(cut);
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

}  // namespace

std::vector<OutlineSegment> Silhouette(const std::vector<OutlineSegment>& outline) {
  std::vector<OutlineSegment> exposed;
  for (const OutlineSegment& segment : outline) {
    const Vector2 along = Normalized(segment.to - segment.from);
    const Vector2 aside = Vector2{-along.y, along.x} * kHair;
    Vector2 from = segment.from;
    for (const float cut : Cuts(segment, outline)) {
      const Vector2 to = Lerp(segment.from, segment.to, cut), middle = (from + to) / 2;
      if (IsInk(outline, middle + aside) != IsInk(outline, middle - aside)) {
        exposed.push_back({from, to});
      }
      from = to;
    }
  }
  return exposed;
}

}  // namespace tl
