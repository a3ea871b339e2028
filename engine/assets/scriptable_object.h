#pragma once

#include "engine/assets/resources.h"

namespace tl {

/// The base of settings assets. The file is a YAML map of the fields that the class describes.
class ScriptableObject : public Object {
 public:
  static constexpr std::string_view kExtensions[] = {".yaml"};
  void ReadFile(const ResourceFile& file);
};

}  // namespace tl
