#pragma once

#include "engine/assets/resources.h"

namespace tl {

/// A sound file among the resources. It stays on the disk and is streamed while it plays.
struct AudioClip {
  std::string name;
  std::string file;
  float length = 0;  // seconds

  static constexpr std::string_view kExtensions[] = {".ogg", ".wav"};
  static AssetRef<AudioClip> FromFile(const ResourceFile& file);
};

}  // namespace tl
