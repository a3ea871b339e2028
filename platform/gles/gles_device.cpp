#include "platform/gles/gles_device.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "platform/gles/gles_program.h"
#include "platform/gles/gles_texture.h"

namespace tl {
namespace {

using Batch = DrawList::Batch;
using Pass = DrawList::Pass;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetColorWrite(bool on) { glColorMask(on, on, on, on); }

void ApplyStencil(const StencilState& stencil) {
  constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE};
  SetColorWrite(stencil.colorWriteMask != ColorWriteMask::None);
  SetEnabled(GL_STENCIL_TEST, stencil.IsEnabled());
  if (!stencil.IsEnabled()) return;
  glStencilFunc(kComparisons[static_cast<int>(stencil.comparison)], stencil.id, stencil.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(stencil.operation)]);
  glStencilMask(stencil.writeMask);
}

/// Draws one pass of a list whose geometry is bound.
class PassPainter {
 public:
  PassPainter(const DrawList& list, const Pass& pass)
      : geometry_(list.Geometry()),
        pass_(pass),
        batches_(std::span(list.Batches()).subspan(pass.firstBatch, pass.batchCount)),
        width_(pass.target ? pass.target->Width() : Screen::Width()),
        height_(pass.target ? pass.target->Height() : Screen::Height()) {}

  void Paint() const {
    if (batches_.empty() && !pass_.clearColor) return;
    pass_.target ? GlesTexture::BindAsTarget(*pass_.target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    Clear();
    for (const Batch& batch : batches_) Paint(batch);
  }

 private:
  Shader& ShaderOf(const Batch& batch) const { return *(pass_.shader ? pass_.shader : batch.shader); }

  /// Only the buffers that the pass uses.
  void Clear() const {
    GLbitfield buffers = 0;
    for (const Batch& batch : batches_) {
      if (batch.stencil.IsEnabled() || ShaderOf(batch).solid) {
        buffers = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      }
    }
    if (const std::optional<Color> color = pass_.clearColor) {
      glClearColor(color->r, color->g, color->b, color->a);
      buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (!buffers) return;
    SetColorWrite(true);
    glStencilMask(0xFF);
    glClear(buffers);
  }

  /// Whether some triangle is small enough, for its texels, to shimmer without mipmaps. Software
  /// drawing pays for mipmaps on every pixel, and most art is shown at its own size.
  bool IsMinified(const Batch& batch, Vector2 textureSize) const {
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

  void Paint(const Batch& batch) const {
    Shader& shader = ShaderOf(batch);
    // A pass with a shader of its own writes data, which must be neither cut off nor blended.
    const bool writesData = pass_.shader != nullptr;
    const GlesProgram* program =
        GlesProgram::Of(shader, {writesData ? 0 : batch.shaderPass, batch.texture != nullptr,
                                 batch.stencil.Writes()});
    if (!program) return;
    program->Use(pass_.viewProjection, batch.stencil.alphaCutoff, batch.properties,
                 pass_.properties);

    bool opaque = batch.opaqueColors && batch.shader == Shader::Default();
    if (batch.texture) {
      GlesTexture& texture = GlesTexture::Bind(*batch.texture);
      if (texture.Size() == Vector2::kZero) return;
      texture.UseMipmaps(batch.texture->HasMipmaps() && IsMinified(batch, texture.Size()));
      opaque &= texture.IsOpaque();
    }
    SetEnabled(GL_BLEND, !opaque && !writesData);
    SetEnabled(GL_DEPTH_TEST, shader.solid);
    ApplyStencil(batch.stencil);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }

  const Mesh& geometry_;
  const Pass& pass_;
  std::span<const Batch> batches_;
  int width_, height_;
};

template <class T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
               GL_STREAM_DRAW);
}

}  // namespace

GlesDevice::GlesDevice() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

  const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
  };
  attribute(GlesProgram::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(GlesProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(GlesProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GlesDevice::~GlesDevice() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlesDevice::Draw(const DrawList& list) {
  if (suspended) return;
  // All that is new decodes side by side, before the first batch waits for its own.
  for (const Batch& batch : list.Batches()) {
    if (batch.texture) batch.texture->Prefetch();
  }
  Upload(GL_ARRAY_BUFFER, list.Geometry().vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, list.Geometry().indices);
  for (const Pass& pass : list.Passes()) PassPainter(list, pass).Paint();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap GlesDevice::ReadScreen(PixelRect region) {
  Bitmap bitmap{region.width, region.height, {}, true};
  bitmap.bytes.resize(std::size_t{4} * region.width * region.height);
  glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.bytes.data());
  return bitmap;
}

bool GlesDevice::Supports(Shader& shader) { return GlesProgram::Of(shader, {}) != nullptr; }

}  // namespace tl
