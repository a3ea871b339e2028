#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace tl {

/// A resizable window with an OpenGL ES 3 context, which is current for as long as the window
/// exists.
class SdlWindow {
 public:
  struct Options {
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool verticalSync = true;
    std::string iconFile = {};     // a PNG or SVG file; empty for none
    std::string videoDriver = {};  // such as "offscreen"; empty for the desktop's own
  };
  struct Size {
    int width, height;
  };

  /// Starts SDL's video and events. Throws std::runtime_error, with one line for the user.
  explicit SdlWindow(const Options& options);
  ~SdlWindow();

  /// In pixels. On a dense display that is more than `WindowSize`, in which pointers are reported.
  Size DrawableSize() const;
  Size WindowSize() const;

  /// Shows what was drawn.
  void Swap();

  SDL_Window* Handle() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(const std::string& driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tl
