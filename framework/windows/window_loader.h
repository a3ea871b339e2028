#pragma once

#include <string_view>

#include "engine/core/listener.h"
#include "engine/scene/game_object.h"

// Opens windows by name, outside the registries of `WindowManager`. Such a window has a
// `DualEventBehaviour`, and tells of its moment through that one's first channel.

namespace tl {

class DualEventBehaviour;

namespace WindowLoader {

/// From "transitions/<name>", under the application manager's `uiRoot`.
Ref<DualEventBehaviour> Open(std::string_view name, const UnityAction& onClosed);

/// False when there is no such prefab.
Ref<GameObject> LoadWindowPrefab(std::string_view name);
Ref<GameObject> LoadPrefab(std::string_view path);

Ref<DualEventBehaviour> BindClosed(const Ref<GameObject>& instance, const UnityAction& onClosed);

}  // namespace WindowLoader

}  // namespace tl
