/*
 * Paints one pass: it binds the target, clears what the pass needs, then draws the batches in
 * their order. Settings of the context outlast a batch, so each one that is drawn sets blending,
 * depth test and stencil anew. Work is saved where the batches allow it: no blending for opaque
 * colours, no mipmaps unless a triangle is shrunk, no clearing of depth and stencil if no batch
 * uses them.
 */
#include "platform/gles/gles_pass.h"

#include "engine/core/screen.h"
#include "platform/gles/gles_program.h"
#include "platform/gles/gles_texture.h"

namespace tl {
namespace {

void SetEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetColorWrite(bool on) { glColorMask(on, on, on, on); }

void ApplyStencil(const StencilState& stencil) {
  // Both tables are indexed by the enum's value, so their order must follow it.
  constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE};
  // Set before the early return, or a batch without stencil would inherit the colour mask of the
  // one before.
  SetColorWrite(stencil.colorWriteMask != ColorWriteMask::None);
  SetEnabled(GL_STENCIL_TEST, stencil.IsEnabled());
  if (!stencil.IsEnabled()) return;
  glStencilFunc(kComparisons[static_cast<int>(stencil.comparison)], stencil.id, stencil.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(stencil.operation)]);
  glStencilMask(stencil.writeMask);
}

}  // namespace

GlesPass::GlesPass(const DrawList& list, const DrawList::Pass& pass)
    : geometry_(list.Geometry()),
      pass_(pass),
      batches_(std::span(list.Batches()).subspan(pass.firstBatch, pass.batchCount)),
      width_(pass.target ? pass.target->Width() : Screen::Width()),
      height_(pass.target ? pass.target->Height() : Screen::Height()) {}

Shader& GlesPass::ShaderOf(const Batch& batch) const {
  return *(pass_.shader ? pass_.shader : batch.shader);
}

bool GlesPass::NeedsDepthOrStencil() const {
  for (const Batch& batch : batches_) {
    if (batch.stencil.IsEnabled() || ShaderOf(batch).solid) return true;
  }
  return false;
}

void GlesPass::Paint() const {
  // An empty pass still runs if it has a colour to clear to.
  if (batches_.empty() && !pass_.clearColor) return;
  pass_.target ? GlesTexture::BindAsTarget(*pass_.target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  Clear();
  for (const Batch& batch : batches_) Paint(batch);
}

void GlesPass::Clear() const {
  GLbitfield buffers = NeedsDepthOrStencil() ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
  if (const std::optional<Color> color = pass_.clearColor) {
    glClearColor(color->r, color->g, color->b, color->a);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  if (!buffers) return;
  // glClear obeys both masks, and an earlier batch may have left either one shut.
  SetColorWrite(true);
  glStencilMask(0xFF);
  glClear(buffers);
}

// Compares doubled areas in pixels and in texels; the doubling cancels out. A right triangle with
// legs of 10 pixels counts as 100, so its limit is 400: legs of 30 texels count as 900 and need
// mipmaps, legs of 20 just meet the limit and do not. Triangles that count as less than one pixel
// are passed over.
bool GlesPass::IsMinified(const Batch& batch, Vector2 textureSize) const {
  constexpr float kMostTexelsToAPixel = 2;
  const Vector2 halfTarget = Vector2{static_cast<float>(width_), static_cast<float>(height_)} / 2;
  const auto area = [](Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  };
  for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
    Vector2 pixels[3], texels[3];
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = geometry_.vertices[geometry_.indices[i + corner]];
      pixels[corner] = Scale(pass_.viewProjection.Project(vertex.position).XY(), halfTarget);
      texels[corner] = Scale(vertex.uv, textureSize);
    }
    const float covered = area(pixels[0], pixels[1], pixels[2]);
    const float shown = area(texels[0], texels[1], texels[2]);
    if (covered >= 1 && shown > covered * kMostTexelsToAPixel * kMostTexelsToAPixel) return true;
  }
  return false;
}

void GlesPass::Paint(const Batch& batch) const {
  // A pass with a shader of its own writes data, which must not be blended.
  const bool writesData = pass_.shader != nullptr;
  bool opaque = batch.opaqueColors && batch.shader == Shader::Default();
  // A batch that writes the stencil discards faint fragments, which would otherwise leave their
  // mark in it too.
  const GlesProgram::Variant variant{.pass = writesData ? 0 : batch.shaderPass,
                                     .textured = batch.texture != nullptr,
                                     .alphaCutoff = batch.stencil.Writes()};
  if (batch.texture) {
    GlesTexture& texture = GlesTexture::Bind(*batch.texture);
    if (texture.Size() == Vector2::kZero) return;
    // The order matters: the triangles are walked only for a texture that has mipmaps.
    texture.UseMipmaps(batch.texture->HasMipmaps() && IsMinified(batch, texture.Size()));
    opaque &= texture.IsOpaque();
  }

  Shader& shader = ShaderOf(batch);
  const GlesProgram* program = GlesProgram::Of(shader, variant);
  if (!program) return;
  program->Use(pass_.viewProjection, batch.stencil.alphaCutoff, batch.properties, pass_.properties);
  SetEnabled(GL_BLEND, !opaque && !writesData);
  SetEnabled(GL_DEPTH_TEST, shader.solid);
  ApplyStencil(batch.stencil);
  // The last argument is an offset in bytes: a first index of 6 gives 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace tl
