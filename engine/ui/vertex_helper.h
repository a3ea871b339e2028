#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace tl {

using UIVertex = Vertex;

/// The mesh of a graphic while it is built, in the local space of the graphic's rectangle.
struct VertexHelper : Mesh {
  /// Three vertices to a triangle. A quad gives its corners 0, 1, 2, 2, 3, 0.
  std::vector<UIVertex> GetUIVertexStream() const {
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (const std::uint32_t index : indices) stream.push_back(vertices.at(index));
    return stream;
  }

  /// Vertices that make no whole triangle are left out.
  void AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    for (const UIVertex& vertex : stream.first(stream.size() - stream.size() % 3)) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(vertex);
    }
  }
};

}  // namespace tl
