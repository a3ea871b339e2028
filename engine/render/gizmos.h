#pragma once

#include <vector>

#include "engine/core/color.h"

namespace tl {

/// Marks for whoever inspects a scene. The player never sees them: they are recorded for the
/// length of a frame, for a tool or a test to read.
namespace Gizmos {

struct Line {
  Vector3 from, to;
  Color color;
};
struct Cube {
  Vector3 center, size;
  Color color;
};

/// For the marks that follow. Each frame starts with white.
void SetColor(Color color);
void DrawLine(Vector3 from, Vector3 to);
void DrawCube(Vector3 center, Vector3 size);

/// Those of the present frame, debug lines included.
const std::vector<Line>& Lines();
const std::vector<Cube>& Cubes();

}  // namespace Gizmos

namespace Debug {

void DrawLine(Vector3 from, Vector3 to, Color color = Color::kWhite);

}  // namespace Debug
}  // namespace tl
