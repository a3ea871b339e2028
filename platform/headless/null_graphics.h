#pragma once

#include "engine/render/graphics_device.h"

namespace tl {

/// Draws nothing and decodes nothing. Its screen is black.
struct NullGraphics final : GraphicsDevice {
  bool supportsShaders = true;

  /// Of the last frame.
  std::size_t batchCount = 0, triangleCount = 0;

  void Draw(const DrawList& list) override;
  Bitmap ReadScreen(PixelRect region) override;
  bool Supports(Shader&) override { return supportsShaders; }
};

}  // namespace tl
