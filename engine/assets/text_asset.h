#pragma once

#include "engine/assets/resources.h"

namespace tl {

/// A text file among the resources.
struct TextAsset {
  std::string name;
  std::string text;  // the file's bytes, less a byte-order mark

  static constexpr std::string_view kExtensions[] = {".txt", ".csv"};
  static AssetRef<TextAsset> FromFile(const ResourceFile& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string bytes = file.ReadBytes();
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    return MakeAsset<TextAsset>(TextAsset{file.Name(), std::move(bytes)});
  }
};

}  // namespace tl
