#pragma once

#include <optional>
#include <span>

#include "engine/render/kept_mesh.h"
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

  DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  /// Copies the mesh, so it may change at once. A mesh that is invisible or out of view is left
  /// out, and neighbours of equal state become one batch. Throws for an index out of range.
  void Add(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint, const DrawState& state);
  /// The same, and keeps what it made of the mesh for the next frame.
  void Add(KeptMesh& mesh, const Matrix4x4& localToWorld, Color tint, const DrawState& state);

  /// What is added from now on belongs to this pass.
  void BeginPass(Pass pass);
  /// Draws the batches of the present pass in another pass too, just before it.
  void PrependPass(Pass pass);
  /// Covers the present pass's target, whose view must be the identity.
  void AddCover(const DrawState& state, int shaderPass);
  void Clear();

  /// What all the batches index, in world space, with premultiplied colours.
  struct GeometryView {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
  };
  GeometryView Geometry() const {
    return {{vertices_.data(), vertexCount_}, {indices_.data(), indexCount_}};
  }
  const std::vector<Batch>& Batches() const { return batches_; }
  const std::vector<Pass>& Passes() const { return passes_; }

 private:
  /// What the material adds to a mesh's vertices.
  struct Look {
    Color32 tint;
    Vector2 uvScale, uvOffset;
  };

  static Look LookOf(Color tint, const DrawState& state);
  /// False for a mesh that has nothing to draw. Throws for one added before any pass.
  bool Takes(const Mesh& mesh, const Look& look) const;
  void Append(const Mesh& mesh, const Matrix4x4& localToWorld, const Look& look,
              const DrawState& state, int shaderPass);
  void AppendKept(KeptMesh& mesh, const Matrix4x4& localToWorld, const Look& look,
                  const DrawState& state, int shaderPass);
  /// Adds the vertices in world space, and gives whether any of them shows; if none does, they are
  /// taken away again.
  bool AppendVertices(const Mesh& mesh, const Matrix4x4& localToWorld, const Look& look,
                      bool& opaqueColors);
  /// Room for so many more, at the end of what the frame has added.
  Vertex* GrowVertices(std::size_t count);
  std::uint32_t* GrowIndices(std::size_t count);
  void AppendIndices(const Mesh& mesh, std::size_t firstVertex, Batch& batch, bool opaqueColors);
  bool IsOutOfView(std::size_t firstVertex) const;
  Batch& BatchFor(const DrawState& state, int shaderPass);

  // The geometry outlives the frame, so that a kept mesh found just where it was written the last
  // time need not be written again. The frame's own is the first so many; past them, the vertices
  // are the last frame's from `writtenVertices_` on.
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::size_t vertexCount_ = 0, indexCount_ = 0, writtenVertices_ = 0;
  std::uint64_t frame_, lastFrame_ = 0;  // counted across all lists, so that no two share one
  std::vector<Batch> batches_;
  std::vector<Pass> passes_;
};

}  // namespace tl
