#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace tl {

/// Where resources are loaded from: first the game's, beside the program or in a folder above
/// it. When a first scene is named, the tests' resources of a checkout come next, for a look at
/// the scenes that they hold. Throws when the game's cannot be found.
std::vector<std::string> ResourceFolders(const Options& options);

/// The scenes that `--scene` takes, by name, sorted: those of the folders above when a first
/// scene is named, less those that open only inside startup. Throws when the game's resources
/// cannot be found.
std::vector<std::string> FirstScenes();

/// Whether the game loads the scene over startup, whose camera, flow and application it needs:
/// alone it would draw nothing. The board is such a scene.
bool OpensOnlyInsideStartup(std::string_view scene);

}  // namespace tl
