#pragma once

#include "engine/render/image_file.h"

namespace tl {

/// Rows of a picture, counted from the top as image files count them.
struct Band {
  int top, height;
};

/// An SVG file's text, changed so that the rasteriser draws one band of the art at exactly the
/// wanted size. Throws `DataError` when the text is not the one that `image` was read from.
std::string FitSvg(std::string text, const ImageFile& image, int width, int height, Band band);

}  // namespace tl
