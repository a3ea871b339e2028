#pragma once

#include "engine/render/bitmap.h"

namespace tl {

class DrawList;
struct Shader;

/// The device that draws. The host shows the result once the frame has ended.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  virtual void Draw(const DrawList& list) = 0;

  /// RGBA pixels of what was last drawn. The region lies within the screen.
  virtual Bitmap ReadScreen(PixelRect region) = 0;

  virtual bool Supports(Shader& shader) = 0;
};

}  // namespace tl
