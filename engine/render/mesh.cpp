/*
 * Appends quads to a mesh as four vertices and two triangles that share a diagonal; with four
 * vertices already present, the new indices are 4, 5, 6, 6, 7, 4.
 */
#include "engine/render/mesh.h"

namespace tl {

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
  const auto corner = [&](Vector2 at) { return Vertex{area.PointAt(at), uv.PointAt(at), color}; };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace tl
