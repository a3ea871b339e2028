/*
 * Finds the resources folder by walking up from the running program, and lists the scenes in it
 * that can open first. Folders serves both lookups and puts the game's own folder at the front,
 * which callers rely on.
 */
#include "app/resource_folders.h"

#include <filesystem>
#include <stdexcept>

#include "engine/assets/resource_file.h"
#include "engine/scene/object_file.h"
#include "game/flow/level_flow_manager.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScenes = "scenes";

std::string GameResources() {
  const fs::path program = fs::canonical("/proc/self/exe");
  // For /a/bin/game this tries /a/bin, /a and then the root, which has no relative path and so
  // ends the loop.
  for (fs::path folder = program; folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "resources" / kScenes)) return folder / "resources";
  }
  throw std::runtime_error("no resources folder beside or above " + program.string());
}

/// The game's resources, then, when `withTests`, the tests' resources of a checkout.
std::vector<std::string> Folders(bool withTests) {
  std::vector<std::string> folders = {GameResources()};
  // Beside /a/resources this is /a/tests/resources, added without a look at whether it exists.
  if (withTests) folders.push_back(fs::path(folders.front()).parent_path() / "tests/resources");
  return folders;
}

}  // namespace

std::vector<std::string> ResourceFolders(const Options& options) {
  return Folders(!options.scene.empty());
}

std::vector<std::string> FirstScenes() {
  std::vector<std::string> names;
  for (const std::string& path :
       ResourceFile::List(Folders(true), kScenes, ObjectFile::kExtensions)) {
    // Cuts off the folder's name and the slash after it, seven characters.
    std::string name = path.substr(kScenes.size() + 1);
    if (!OpensOnlyInsideStartup(name)) names.push_back(std::move(name));
  }
  return names;
}

bool OpensOnlyInsideStartup(std::string_view scene) {
  return scene == LevelFlowManager::kBoardScene;
}

}  // namespace tl
