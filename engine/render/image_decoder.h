#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/image_file.h"

namespace tl {

/// One image being decoded. Letting it go abandons the work.
class Decoding {
 public:
  virtual ~Decoding() = default;
  virtual bool IsDone() const = 0;

  /// Waits for the RGBA pixels. Call it once. Throws `DataError` for a broken file.
  virtual Bitmap Take() = 0;
};

/// The device that turns image files into pixels, in the background.
class ImageDecoder {
 public:
  enum class Alpha { Straight, Premultiplied };

  virtual ~ImageDecoder() = default;

  /// Vector art is drawn to fill the given size; other images must be asked for at their own.
  virtual std::unique_ptr<Decoding> Start(const ImageFile& image, int width, int height,
                                          Alpha alpha) = 0;
};

}  // namespace tl
