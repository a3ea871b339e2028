#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Shows an object exactly while the real-name window or the notice window is open.
class WindowVisibilityBinder : public MonoBehaviour {
 public:
  Ref<GameObject> target;

  void Refresh();

  static void Describe(Type<WindowVisibilityBinder>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
