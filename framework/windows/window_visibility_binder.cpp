/*
 * Recomputes the target's visibility from the open windows whenever `WindowChanged` is raised
 * while the binder is enabled.
 */
#include "framework/windows/window_visibility_binder.h"

#include "engine/core/describe.h"
#include "framework/windows/window_manager.h"

namespace tl {

REGISTER_TYPE(WindowVisibilityBinder, MonoBehaviour);

void WindowVisibilityBinder::Describe(Type<WindowVisibilityBinder>& type) {
  type.Field("target", &WindowVisibilityBinder::target);
}

void WindowVisibilityBinder::OnEnable() {
  WindowManager::WindowChanged->Add(this, &WindowVisibilityBinder::Refresh);
  // Catches up on changes that went unheard while disabled.
  Refresh();
}

void WindowVisibilityBinder::OnDisable() {
  WindowManager::WindowChanged->Remove(this, &WindowVisibilityBinder::Refresh);
}

void WindowVisibilityBinder::Refresh() {
  // The target must not be the binder's own object, whose hiding would end the subscription.
  target->SetActive(WindowManager::IsWindowOpen(WindowId::RealName) ||
                    WindowManager::IsWindowOpen(WindowId::Notice));
}

}  // namespace tl
