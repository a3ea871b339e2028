/*
 * Turns a glyph's outline into a grid of bytes that tell how far each pixel's centre lies inside
 * or outside it. One pass over the segments notes where rows cross the outline, another finds the
 * nearest distance, and a last sweep sums the crossings into a winding number that gives the
 * distance its sign. Both passes work in grid coordinates, and rows run from the bottom up.
 */
#include "engine/text/distance_field.h"

#include <algorithm>

namespace tl {
namespace {

constexpr float kReach = DistanceField::kSpread;

/// What is known of one pixel's centre.
struct Sample {
  // Starts at the cap, so a pixel that no segment comes near counts as exactly `kReach` away and
  // the final byte cannot overflow.
  float squaredDistance = kReach * kReach;
  int crossings = 0;  // of the outline since the pixel to the left; upward ones count 1, others -1
};

// In both of these the outline lies `kReach` inside the grid, and pixel centres are whole numbers.

void CountCrossings(const OutlineSegment& segment, std::vector<Sample>& samples, int width) {
  const auto [yMin, yMax] = std::minmax(segment.from.y, segment.to.y);
  // The lower end counts and the upper does not, so a corner shared by two segments is crossed
  // once: y from 1 to 3 covers rows 1 and 2, and 3 to 5 covers 3 and 4. A level segment covers
  // none.
  for (int y = Mathf::CeilToInt(yMin); static_cast<float>(y) < yMax; ++y) {
    // The first centre at or to the right of the crossing: 4.3 is noted at pixel 5, from where the
    // winding has changed.
    const int x = Mathf::CeilToInt(XAt(segment, static_cast<float>(y)));
    samples[static_cast<std::size_t>(y * width + x)].crossings += Direction(segment);
  }
}

void MeasureDistances(const OutlineSegment& segment, std::vector<Sample>& samples, int width) {
  const auto [xMin, xMax] = std::minmax(segment.from.x, segment.to.x);
  const auto [yMin, yMax] = std::minmax(segment.from.y, segment.to.y);
  const Vector2 along = segment.to - segment.from;
  // The floor avoids a division by zero for a segment without length, which then acts as a point.
  const float inverse = 1 / std::max(along.SqrMagnitude(), 1e-9f);
  // Pixels beyond this box are at least `kReach` away and could not improve on the cap.
  const int firstX = Mathf::CeilToInt(xMin - kReach), lastX = Mathf::FloorToInt(xMax + kReach);
  const int lastY = Mathf::FloorToInt(yMax + kReach);

  for (int y = Mathf::CeilToInt(yMin - kReach); y <= lastY; ++y) {
    Sample* row = &samples[static_cast<std::size_t>(y * width)];
    for (int x = firstX; x <= lastX; ++x) {
      const Vector2 offset = Vector2{static_cast<float>(x), static_cast<float>(y)} - segment.from;
      // Clamping the projection to the segment makes the nearest point an end when the pixel lies
      // past it.
      const Vector2 away = offset - along * Mathf::Clamp01(Dot(offset, along) * inverse);
      row[x].squaredDistance = std::min(row[x].squaredDistance, away.SqrMagnitude());
    }
  }
}

}  // namespace

DistanceField DistanceField::Of(const std::vector<OutlineSegment>& outline, float pixelsPerEm) {
  if (outline.empty()) return {};
  Vector2 low = outline[0].from, high = low;
  for (const OutlineSegment& segment : outline) {
    for (const Vector2 point : {segment.from, segment.to}) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }

  DistanceField field;
  // Rounds outward and adds the margin: an outline from 3.2 to 10.5 pixels starts at 3 - kSpread
  // and is 8 + 2 * kSpread wide.
  field.left = Mathf::FloorToInt(low.x * pixelsPerEm) - kSpread;
  field.bottom = Mathf::FloorToInt(low.y * pixelsPerEm) - kSpread;
  field.width = Mathf::CeilToInt(high.x * pixelsPerEm) + kSpread - field.left;
  field.height = Mathf::CeilToInt(high.y * pixelsPerEm) + kSpread - field.bottom;

  std::vector<Sample> samples(static_cast<std::size_t>(field.width * field.height));
  // The half pixel puts the centre of pixel i at the whole number i, as both passes expect.
  const Vector2 origin{static_cast<float>(field.left) + 0.5f,
                       static_cast<float>(field.bottom) + 0.5f};
  const auto inPixels = [&](const OutlineSegment& segment) {
    return OutlineSegment{segment.from * pixelsPerEm - origin, segment.to * pixelsPerEm - origin};
  };
  for (const OutlineSegment& segment : outline) {
    // Crossings come from the full outline, since the winding needs every contour closed;
    // distances are measured to what `Silhouette` returns.
    CountCrossings(inPixels(segment), samples, field.width);
  }
  for (const OutlineSegment& segment : Silhouette(outline)) {
    MeasureDistances(inPixels(segment), samples, field.width);
  }

  // Contours are closed, so the winding is back at zero by the end of every row.
  int winding = 0;
  field.values.reserve(samples.size());
  for (const Sample& sample : samples) {
    winding += sample.crossings;
    // Any nonzero winding is inside, so overlapping contours and either direction of drawing count
    // as filled.
    const float depth = std::sqrt(sample.squaredDistance) / kReach * (winding != 0 ? 1 : -1);
    // The outline itself falls on 128. The cast cuts off the fraction: a depth of 1 gives 255.5
    // and so 255, and -1 gives 0.5 and so 0.
    field.values.push_back(static_cast<std::uint8_t>(128 + depth * 127.5f));
  }
  return field;
}

}  // namespace tl
