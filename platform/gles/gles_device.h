#pragma once

#include "engine/render/graphics_device.h"

namespace tl {

/// Draws with OpenGL ES 3. It needs a current context with depth and stencil for all its life, and
/// for that of every texture and shader that it has drawn with. The host swaps.
class GlesDevice final : public GraphicsDevice {
 public:
  /// While set, frames are dropped: for a window that nobody can see.
  bool suspended = false;

  GlesDevice();
  GlesDevice(const GlesDevice&) = delete;
  GlesDevice& operator=(const GlesDevice&) = delete;
  ~GlesDevice() override;

  void Draw(const DrawList& list) override;
  Bitmap ReadScreen(PixelRect region) override;
  bool Supports(Shader& shader) override;

 private:
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace tl
