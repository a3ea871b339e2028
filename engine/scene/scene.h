#pragma once

#include <string>
#include <vector>

namespace tl {

class Transform;

/// A group of objects that were loaded together and go together.
struct Scene {
  std::string name;
  std::vector<Transform*> roots = {};
  bool unloading = false;
};

}  // namespace tl
