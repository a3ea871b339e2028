/*
 * Counts the batches and triangles of a draw list, and answers screen reads with opaque black.
 */
#include "platform/headless/null_graphics.h"

#include "engine/render/draw_list.h"

namespace tl {

void NullGraphics::Draw(const DrawList& list) {
  batchCount = list.Batches().size();
  triangleCount = list.Geometry().indices.size() / 3;
}

Bitmap NullGraphics::ReadScreen(PixelRect region) {
  Bitmap black{region.width, region.height, {}, true};
  black.bytes.resize(std::size_t{4} * region.width * region.height);
  // Resizing left every byte zero; bytes 3, 7, 11 and so on become 255.
  for (std::size_t alpha = 3; alpha < black.bytes.size(); alpha += 4) black.bytes[alpha] = 255;
  return black;
}

}  // namespace tl
