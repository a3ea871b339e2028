#pragma once

#include <string>
#include <variant>

#include "engine/core/device_profile.h"

namespace tl {

/// What device the desktop host stands for. The game itself has no options.
struct Options {
  int width = 1280, height = 720;
  bool fullscreen = false;
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::string dataFolder;  // empty: the user's own
  std::string scene;       // empty: the game's first
  bool verbose = false;
};

/// The options, or, when all has been said on the terminal, the exit code.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace tl
