/*
 * Frees surfaces where SDL's full declarations are at hand.
 */
#include "platform/sdl/sdl_surface.h"

#include <SDL_surface.h>

namespace tl {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace tl
