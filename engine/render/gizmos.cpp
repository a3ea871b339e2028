/*
 * Records lines and cubes for one frame. Every function here reaches the marks through
 * `OfThisFrame`, which resets them and the colour once the frame count has changed. Nothing has to
 * clear them at a frame's end, and reading alone can empty them.
 */
#include "engine/render/gizmos.h"

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace tl {
namespace {

struct Marks {
  int frame = 0;
  Color color = Color::kWhite;
  std::vector<Gizmos::Line> lines;
  std::vector<Gizmos::Cube> cubes;
};

Marks& OfThisFrame() {
  static Static<Marks> marks;
  if (marks->frame != Time::FrameCount()) *marks = {};
  marks->frame = Time::FrameCount();
  return *marks;
}

}  // namespace

void Gizmos::SetColor(Color color) { OfThisFrame().color = color; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { Debug::DrawLine(from, to, OfThisFrame().color); }

void Gizmos::DrawCube(Vector3 center, Vector3 size) {
  Marks& marks = OfThisFrame();
  marks.cubes.push_back({center, size, marks.color});
}

// The reference is to the live list, so copy it to keep it beyond the frame.
const std::vector<Gizmos::Line>& Gizmos::Lines() { return OfThisFrame().lines; }
const std::vector<Gizmos::Cube>& Gizmos::Cubes() { return OfThisFrame().cubes; }

void Debug::DrawLine(Vector3 from, Vector3 to, Color color) {
  OfThisFrame().lines.push_back({from, to, color});
}

}  // namespace tl
