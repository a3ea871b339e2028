#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace tl {

/// Loads prefabs: inert objects whose fields can be read and written, and which `Instantiate`
/// copies. One stays loaded until unused assets are released while no `Ref` holds any part of it.
class Prefab {
 public:
  /// False when there is no such resource, or, with an error in the log, when its file is broken.
  static Ref<GameObject> Load(std::string_view path);

  /// The `variants:` of the file at `path`, or else every prefab in the folder `path`.
  static std::vector<Ref<GameObject>> LoadAll(std::string_view path);

  /// The component `T` of each of those that has one.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view path) {
    std::vector<Ref<T>> components;
    for (const Ref<GameObject>& prefab : LoadAll(path)) {
      if (Ref<T> component = prefab->GetComponent<T>()) components.push_back(component);
    }
    return components;
  }
};

}  // namespace tl
