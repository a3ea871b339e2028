#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace tl {

/// The surface that the game draws on. Screen positions are pixels from its lower-left corner.
class Screen {
 public:
  static int Width() { return *width_; }
  static int Height() { return *height_; }

  static inline Static<Event<>> Resized;

  /// The host calls it between frames.
  static void SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == Width() && height == Height())) return;
    *width_ = width;
    *height_ = height;
    Resized->Raise();
  }

 private:
  static inline Static<int> width_{1920};
  static inline Static<int> height_{1080};
};

}  // namespace tl
