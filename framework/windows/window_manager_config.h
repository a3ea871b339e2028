#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/windows/window_id.h"

namespace tl {

class Transform;

/// Says which prefab an id stands for.
struct WindowEntry {
  std::string name;  // within the folder
  WindowId id = WindowId::None;

  static void Describe(Type<WindowEntry>& type);
};

/// Where `WindowManager` finds its pages and windows, and where it puts them.
struct WindowManagerConfig {
  std::vector<WindowEntry> pageEntries;
  std::vector<WindowEntry> windowEntries;
  Ref<Transform> pagesRoot;
  Ref<Transform> windowsRoot;
  std::string pageFolder;
  std::string windowFolder;
};

}  // namespace tl
