#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/sdl_surface.h"

namespace tl {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlWindow::Video::Video(const std::string& driver) {
  if (!driver.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef __linux__
  // Asking for a Wayland display that is not there prints a complaint of its own.
  if (!chosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");

  // Without a display SDL falls back on a driver that shows nothing.
  const std::string_view found = SDL_GetCurrentVideoDriver();
  if (!chosen && (found == "offscreen" || found == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: neither X11 nor Wayland answers");
  }
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const Options& options)
    : video_(options.videoDriver),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // These buffers also keep the software driver off its shortcut for flat pictures, which is twice
  // as fast but mixes up a textured mesh's colours.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
  if (!window_) Fail("cannot open a window");
  context_.reset(SDL_GL_CreateContext(Handle()));
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);

  if (options.iconFile.empty()) return;
  if (const SurfacePtr icon{IMG_Load(options.iconFile.c_str())}) {
    SDL_SetWindowIcon(Handle(), icon.get());
  }
}

SdlWindow::~SdlWindow() = default;

SdlWindow::Size SdlWindow::DrawableSize() const {
  Size size{};
  SDL_GL_GetDrawableSize(Handle(), &size.width, &size.height);
  return size;
}

SdlWindow::Size SdlWindow::WindowSize() const {
  Size size{};
  SDL_GetWindowSize(Handle(), &size.width, &size.height);
  return size;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(Handle()); }

}  // namespace tl
