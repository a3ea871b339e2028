#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace tl {

NAMED_ENUM(RuntimePlatform, OSXPlayer = 1, WindowsPlayer = 2, IPhonePlayer = 8, Android = 11,
           Desktop = 13);

NAMED_ENUM(SystemLanguage, Chinese = 6, English = 10, French = 14, German = 15, Japanese = 22,
           Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34, ChineseSimplified = 40,
           ChineseTraditional = 41, Unknown = 42);

/// The facts about the machine that the game believes it runs on. It is a `Device`.
struct DeviceProfile {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string deviceModel = "Desktop";
  float dpi = 0;  // 0: unknown
  char decimalMark = '.';
  bool internetReachable = true;

  /// False while a tool works on a scene without playing it.
  bool isPlaying = true;

  /// Searched in order for every resource.
  std::vector<std::string> resourceFolders;
  /// Plain files that ship with the game and are read by their file names.
  std::string streamingAssetsPath;
};

}  // namespace tl
