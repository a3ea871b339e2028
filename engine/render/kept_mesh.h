#pragma once

#include "engine/core/matrix.h"
#include "engine/render/mesh.h"

namespace tl {

/// A mesh that its renderer keeps from one frame to the next, with what the draw list made of it
/// the last time. Drawn again unchanged, in the same place, colour and view, it is copied as it
/// stands instead of being moved into world space once more; and if it also lands where it did in
/// the last frame's list, it is not even copied.
class KeptMesh {
 public:
  const Mesh& Get() const { return mesh_; }
  /// For each change of the mesh; what the draw list made of it is forgotten.
  Mesh& Edit() {
    world_.valid = false;
    return mesh_;
  }

 private:
  friend class DrawList;

  /// The mesh as the draw list took it: in world space, tinted and premultiplied.
  struct World {
    bool valid = false;
    Matrix4x4 localToWorld, viewProjection;
    Color32 tint;
    Vector2 uvScale, uvOffset;

    bool drawn = false;  // false when it was invisible or out of view
    bool opaqueColors = true;
    std::vector<Vertex> vertices;  // the mesh's indices still fit them

    // Where it went in the draw list the last time.
    std::uint64_t frame = 0;
    std::size_t firstVertex = 0, firstIndex = 0;
  };

  Mesh mesh_;
  World world_;
};

}  // namespace tl
