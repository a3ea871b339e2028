/*
 * Nests one square in another and counts the segments that Silhouette leaves of the eight.
 */
#include <gtest/gtest.h>

#include "engine/core/rect.h"
#include "engine/text/outline.h"

namespace tl {
namespace {

/// A square's contour, turning one way or the other.
void AddSquare(std::vector<OutlineSegment>& outline, Rect square, bool clockwise) {
  Vector2 corners[] = {
      square.Min(), {square.x, square.YMax()}, square.Max(), {square.XMax(), square.y}};
  // Swapping the second and fourth corners reverses the turn and keeps the starting corner.
  if (!clockwise) std::swap(corners[1], corners[3]);
  for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
}

TEST(Silhouette, KeepsTheEdgesBetweenInkAndPaperAndNoOthers) {
  const struct {
    const char* what;
    bool innerClockwise;
    std::size_t kept;
  } cases[] = {{"a square inside another is buried in its ink", true, 4},
               {"a square turning the other way is a hole", false, 8}};
  for (const auto& c : cases) {
    std::vector<OutlineSegment> outline;
    AddSquare(outline, {0, 0, 1, 1}, true);
    // Turning alike, only the outer four edges border paper; turning against it, the inner four do
    // too, which makes eight.
    AddSquare(outline, {0.25f, 0.25f, 0.5f, 0.5f}, c.innerClockwise);
    EXPECT_EQ(Silhouette(outline).size(), c.kept) << c.what;
  }
}

}  // namespace
}  // namespace tl
