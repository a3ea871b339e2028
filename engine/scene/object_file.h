#pragma once

#include "engine/assets/resources.h"

namespace tl {

/// A scene or prefab file, with every `base:` in it replaced by what that prefab says.
struct ObjectFile {
  Node root;

  static constexpr std::string_view kExtensions[] = {".yaml"};
  static AssetRef<ObjectFile> FromFile(const ResourceFile& file);
};

}  // namespace tl
