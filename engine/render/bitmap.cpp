/*
 * Scales colours by their alpha, in place.
 */
#include "engine/render/bitmap.h"

namespace tl {

bool Premultiply(std::uint8_t* rgba, std::size_t count) {
  bool opaque = true;
  for (const std::uint8_t* end = rgba + count * 4; rgba != end; rgba += 4) {
    const unsigned alpha = rgba[3];
    if (alpha == 255) continue;
    opaque = false;
    // Adding 127 rounds to nearest: 101 at alpha 128 gives 13055 / 255 = 51, not 50.
    for (int i = 0; i < 3; ++i) rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
  }
  return opaque;
}

}  // namespace tl
