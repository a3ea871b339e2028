#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace tl {

/// The file behind a resource path. A path has no extension, and either slash separates.
struct ResourceFile {
  using Extensions = std::span<const std::string_view>;

  std::string path;  // "art/ui/home"
  std::string file;  // where it lies on the disk

  /// None for a path that would leave the resource folders.
  static std::optional<ResourceFile> Find(std::string_view path, Extensions extensions);

  /// The paths of the files in a folder and below it, sorted.
  static std::vector<std::string> List(std::string_view folder, Extensions extensions);
  /// The same in the given resource folders, as before a run, when there is no profile yet.
  static std::vector<std::string> List(std::span<const std::string> roots, std::string_view folder,
                                       Extensions extensions);

  /// The last step of the path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }

  /// Both throw `DataError`.
  std::string ReadBytes() const;
  Node ReadYaml() const;
};

/// The whole of a file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& file);

}  // namespace tl
