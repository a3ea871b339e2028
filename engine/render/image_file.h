#pragma once

#include <string>

#include "engine/core/rect.h"

namespace tl {

/// What a PNG or SVG file says about itself before any pixel is decoded. docs/drawing.md lists the
/// attributes that an SVG's root element may carry.
struct ImageFile {
  std::string file;
  int width = 0, height = 0;  // design pixels

  bool isVector = false;
  Rect viewBox;                // with y downward, as in the file
  std::size_t rootTagEnd = 0;  // where the root element's attributes end
  float resolution = 1;        // texels to a screen pixel when it is shown at its own size

  Vector4 border;  // left, bottom, right, top
  Vector2 pivot{0.5f, 0.5f};
  bool repeats = false;

  /// Throws `DataError`.
  static ImageFile Read(const std::string& file);
};

}  // namespace tl
