#pragma once

#include <cstdint>
#include <vector>

namespace tl {

/// A rectangle of whole pixels; (x, y) is its lower-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool FitsIn(int wholeWidth, int wholeHeight) const {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= wholeWidth - x &&
           height <= wholeHeight - y;
  }
};

/// Pixels on their way to or from a device: rows from the bottom up, without padding.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;
  bool opaque = false;  // known to have full alpha everywhere
};

/// Multiplies the colours of `count` RGBA pixels by their alpha. True when all were opaque.
bool Premultiply(std::uint8_t* rgba, std::size_t count);

}  // namespace tl
