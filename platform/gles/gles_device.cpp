/*
 * Turns a DrawList into OpenGL calls. The constructor makes one vertex array and two buffers and
 * leaves them bound; Draw refills the buffers once for the whole list, and every GlesPass then
 * draws from its part of them. The blending and depth rules set in the constructor are relied on
 * by all later drawing.
 */
#include "platform/gles/gles_device.h"

#include <span>

#include "engine/render/draw_list.h"
#include "platform/gles/gles_pass.h"
#include "platform/gles/gles_program.h"

namespace tl {
namespace {

template <class T>
void Upload(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
               GL_STREAM_DRAW);
}

}  // namespace

GlesDevice::GlesDevice() {
  glGenVertexArrays(1, &vertexArray_);
  // The array records the index buffer and the attributes, so it must be bound before they are
  // set.
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

  const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whole-number types are scaled to the range from 0 to 1: a colour byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(GlesProgram::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(GlesProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(GlesProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  // Expects colours already multiplied by their alpha.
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
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture) batch.texture->Prefetch();
  }
  Upload(GL_ARRAY_BUFFER, list.Geometry().vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, list.Geometry().indices);
  for (const DrawList::Pass& pass : list.Passes()) GlesPass(list, pass).Paint();
  // ReadScreen reads whatever is bound, which must be the window again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap GlesDevice::ReadScreen(PixelRect region) {
  Bitmap bitmap{region.width, region.height, {}, true};
  bitmap.bytes.resize(std::size_t{4} * region.width * region.height);
  glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.bytes.data());
  return bitmap;
}

// Builds the default variant, which is then kept for drawing; a shader that fails is remembered as
// broken.
bool GlesDevice::Supports(Shader& shader) { return GlesProgram::Of(shader, {}) != nullptr; }

}  // namespace tl
