#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace tl {

/// Draws one pass of a list whose geometry is bound, each batch in the cheapest way that it allows.
class GlesPass {
 public:
  GlesPass(const DrawList& list, const DrawList::Pass& pass);

  void Paint() const;

 private:
  using Batch = DrawList::Batch;

  Shader& ShaderOf(const Batch& batch) const;
  bool NeedsDepthOrStencil() const;
  void Clear() const;
  void Paint(const Batch& batch) const;

  /// Whether some triangle is small enough, for its texels, to shimmer without mipmaps. Software
  /// drawing pays for mipmaps on every pixel, and most art is shown at its own size.
  bool IsMinified(const Batch& batch, Vector2 textureSize) const;

  DrawList::GeometryView geometry_;
  const DrawList::Pass& pass_;
  std::span<const Batch> batches_;
  int width_, height_;
};

}  // namespace tl
