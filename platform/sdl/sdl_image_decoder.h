#pragma once

#include "engine/render/image_decoder.h"

namespace tl {

class WorkerPool;

/// Decodes PNG and SVG files on worker threads. Large vector art is drawn in bands, side by side.
class SdlImageDecoder final : public ImageDecoder {
 public:
  SdlImageDecoder();
  ~SdlImageDecoder() override;

  std::unique_ptr<Decoding> Start(const ImageFile& image, int width, int height,
                                  Alpha alpha) override;

 private:
  std::unique_ptr<WorkerPool> workers_;
};

}  // namespace tl
