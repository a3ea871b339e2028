#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/outline.h"

namespace tl {

/// A glyph as distances to its outline, from which a shader draws a sharp edge at any scale. A
/// value is 128 on the outline, 255 at `kSpread` pixels inside it and 0 as far outside.
struct DistanceField {
  static constexpr int kSpread = 4;

  int left = 0, bottom = 0;  // pixels from the pen
  int width = 0, height = 0;
  std::vector<std::uint8_t> values;  // row by row from the bottom

  static DistanceField Of(const std::vector<OutlineSegment>& outline, float pixelsPerEm);
};

}  // namespace tl
