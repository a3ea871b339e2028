/*
 * Draws a hint's two lists into two line renderers and scrolls their textures. `DrawHint` empties
 * both lines, fills them again and keeps their lengths, from which `AnimateStep` works out the
 * texture scale each frame.
 */
#include "game/path/path_line_renderer.h"

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "framework/tools/line_tools.h"

namespace tl {

REGISTER_TYPE(PathLineRenderer, PathLineDrawer);

void PathLineRenderer::Describe(Type<PathLineRenderer>& type) {
  type.Field("reachedLine", &PathLineRenderer::reachedLine)
      .Field("goalLine", &PathLineRenderer::goalLine);
}

void PathLineRenderer::Start() {
  PathLineDrawer::Start();
  if (goalLine) goalLine->GetMaterial()->color = Color::kRed;
}

void PathLineRenderer::Clear() {
  for (const Ref<LineRenderer>& line : {reachedLine, goalLine}) {
    if (line) SetCount(line, 0);
  }
  StopAnimation();
}

void PathLineRenderer::DrawHint(const CellPath& reached, const CellPath& toGoal) {
  Clear();
  // Both lines are needed for a hint. The old one has been cleared by now, so with either missing
  // nothing is drawn or animated.
  if (!reachedLine || !goalLine) return;
  const auto draw = [](const CellPath& points, const Ref<LineRenderer>& line) {
    // The count comes first, since the positions are then written to indices below it.
    SetCount(line, static_cast<int>(points.size()));
    SetPositions(points, line);
    return HelperUtils::PolylineLength(points);
  };
  reachedLength = draw(reached, reachedLine);
  goalLength = draw(toGoal, goalLine);
  StartAnimation();
}

void PathLineRenderer::SetPositions(const CellPath& points, const Ref<LineRenderer>& line) {
  for (int index = 0; const Vector2 point : points) line->SetPosition(index++, CellCenter(point));
}

void PathLineRenderer::SetCount(const Ref<LineRenderer>& line, int count) {
  line->SetPositionCount(count);
}

void PathLineRenderer::AnimateStep() {
  // Clearing the flag lets the coroutine end at its next test.
  if (!reachedLine || !goalLine) return SetAnimating(false);
  const auto scroll = [this](Material& material, float length) {
    // One repeat covers `tileLength` cells whatever the line's length: 25 cells at a `tileLength`
    // of 10 give 2.5 repeats. The offset counts in repeats, so a `scrollSpeed` of 1 is then 10
    // cells a second.
    material.mainTextureScale.x = length / tileLength;
    material.mainTextureOffset.x -= scrollSpeed * Time::DeltaTime();
  };
  scroll(*reachedLine->GetMaterial(), reachedLength);
  scroll(*goalLine->GetMaterial(), goalLength);
}

}  // namespace tl
