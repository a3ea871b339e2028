/*
 * Instantiates a named window prefab under the interface root and attaches the caller's callback
 * to it.
 */
#include "framework/windows/window_loader.h"

#include "engine/core/errors.h"
#include "engine/scene/prefab.h"
#include "framework/app/app_manager.h"
#include "framework/behaviour/dual_event_behaviour.h"
#include "framework/tools/object_tools.h"

namespace tl::WindowLoader {

Ref<DualEventBehaviour> Open(std::string_view name, const UnityAction& onClosed) {
  const Ref<GameObject> prefab = LoadWindowPrefab(name);
  // A missing prefab comes back as an empty reference; here it becomes an exception, before
  // anything is instantiated.
  if (!prefab) throw NullReferenceError("cannot load the window '" + std::string(name) + "'");
  return BindClosed(CommonTools::InstantiateUnder(prefab, AppManager::Instance()->uiRoot),
                    onClosed);
}

Ref<GameObject> LoadWindowPrefab(std::string_view name) {
  return LoadPrefab("transitions/" + std::string(name));
}

Ref<GameObject> LoadPrefab(std::string_view path) { return Prefab::Load(path); }

Ref<DualEventBehaviour> BindClosed(const Ref<GameObject>& instance, const UnityAction& onClosed) {
  // The component must sit on the prefab's root object, since `GetComponent` searches no children.
  const auto window = instance->GetComponent<DualEventBehaviour>();
  window->AddFirstListener(onClosed);
  return window;
}

}  // namespace tl::WindowLoader
