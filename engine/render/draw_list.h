#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tl {

/// What a mesh is drawn with.
struct DrawState {
  AssetRef<Texture> texture = {};                     // none: the material's, or else plain colour
  AssetRef<Material> material = {};                   // none: the default shader
  const MaterialPropertyBlock* properties = nullptr;  // read during the call only
  StencilState stencil = {};                          // disabled: the material's
};

/// All that one frame draws, as the graphics device takes it: one mesh in world space, cut into
/// batches, which passes draw.
class DrawList {
 public:
  /// A run of indices that one call of the device draws.
  struct Batch {
    AssetRef<Shader> shader;
    int shaderPass = 0;
    AssetRef<Texture> texture;
    MaterialPropertyBlock properties;
    StencilState stencil;
    bool opaqueColors = true;  // every vertex has full alpha
    std::size_t firstIndex = 0, indexCount = 0;
  };

  /// One view, drawn to one target.
  struct Pass {
    AssetRef<Texture> target = {};  // none: the screen
    Matrix4x4 viewProjection = {};
    std::optional<Color> clearColor = {};
    MaterialPropertyBlock properties = {};  // for the uniforms that a batch does not set
    AssetRef<Shader> shader = {};           // if any, it draws in place of the batches' own
    std::size_t firstBatch = 0, batchCount = 0;
  };

  /// Copies the mesh, so it may change at once. A mesh that is invisible or out of view is left
  /// out, and neighbours of equal state become one batch. Throws for an index out of range.
  void Add(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const DrawState& state);

  /// What is added from now on belongs to this pass.
  void BeginPass(Pass pass);
  /// Draws the batches of the present pass in another pass too, just before it.
  void PrependPass(Pass pass);
  /// Covers the present pass's target, whose view must be the identity.
  void AddCover(const DrawState& state, int shaderPass);
  void Clear();

  /// Its colours are premultiplied.
  const Mesh& Geometry() const { return geometry_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  const std::vector<Pass>& Passes() const { return passes_; }

 private:
  void Append(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const DrawState& state,
              int shaderPass);
  bool IsOutOfView(std::size_t firstVertex) const;
  Batch& BatchFor(const DrawState& state, const StencilState& stencil, int shaderPass);

  Mesh geometry_;
  std::vector<Batch> batches_;
  std::vector<Pass> passes_;
};

}  // namespace tl
