#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace tl {

/// Where resources are loaded from: first the game's, beside the program or in a folder above
/// it. When a first scene is named, the tests' resources of a checkout come next, for a look at
/// the scenes that they hold. Throws when the game's cannot be found.
std::vector<std::string> ResourceFolders(const Options& options);

/// The scenes that `--scene` takes, by name, sorted: those of the folders above when a first
/// scene is named. Throws when the game's resources cannot be found.
std::vector<std::string> FirstScenes();

}  // namespace tl
