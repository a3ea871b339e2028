#pragma once

#include "engine/render/renderer.h"

namespace tl {

/// Shapes of size 1 around the origin. The quad lies in the xy plane.
NAMED_ENUM(PrimitiveType, None, Quad, Cube, Sphere);

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter : public Component {
 public:
  AssetRef<Mesh> mesh;
  PrimitiveType primitive = PrimitiveType::None;  // stands in while there is no mesh

  /// None when it has neither.
  const Mesh* Shown() const;

  static void Describe(Type<MeshFilter>& type);
};

/// A component that makes its own geometry, such as a text, for its object's `MeshRenderer`.
class IMeshSource {
 public:
  virtual ~IMeshSource() = default;

  /// `state` has the renderer's material and properties, and no texture.
  virtual void DrawMeshes(DrawList& list, const DrawState& state) = 0;
};

/// Draws its object's `IMeshSource` if it has one, or else the mesh of its `MeshFilter`.
class MeshRenderer : public Renderer {
 public:
  void Draw(DrawList& list) override;
};

}  // namespace tl
