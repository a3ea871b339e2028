/*
 * Gives SDL surfaces a single owner that frees them.
 */
#pragma once

#include <memory>

struct SDL_Surface;

namespace tl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace tl
