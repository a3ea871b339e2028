#pragma once

#include "app/options.h"
#include "engine/run.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/freetype/freetype_fonts.h"
#include "platform/gles/gles_device.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_image_decoder.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/sdl_window.h"

namespace tl {

/// Runs the game in a window on the real machine.
class DesktopHost {
 public:
  /// Throws, with one line for the user, when the machine lacks a display, a font or the resources.
  explicit DesktopHost(const Options& options);

  /// Until the player quits. Gives the exit code.
  int Play();
  /// Takes in the window's events, then steps and shows the game unless it is minimised.
  void Frame();

 private:
  const Options options_;
  const std::vector<std::string> resourceFolders_;
  const std::string resources_;  // the game's own
  DesktopDevices machine_;
  SdlWindow window_;
  GlesDevice graphics_;
  SdlImageDecoder images_;
  SdlEvents events_;
  SdlShell shell_;
  FreeTypeFonts fonts_;
  Run run_;  // last, so that it ends while its devices still exist
  bool minimised_ = false, unfocused_ = false;
};

}  // namespace tl
