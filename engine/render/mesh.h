#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace tl {

struct Vertex {
  Vector3 position;
  Vector2 uv;                         // v upward
  Color32 color{255, 255, 255, 255};  // straight alpha
};

/// Triangles, three indices to each. Both sides are drawn, so their winding does not matter.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }

  /// Lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// An upright rectangle at z = 0.
  void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1},
               Color32 color = {255, 255, 255, 255});
};

}  // namespace tl
