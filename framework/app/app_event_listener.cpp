/*
 * Subscribes to the static scene and page events while the object is enabled and passes each one
 * to a virtual handler that does nothing here, so a derived class overrides just those it needs.
 * Report keeps its text in a static and works without an instance of the listener, but it goes
 * through MessageBoxService::Instance(), so that service must have been initialised.
 */
#include "framework/app/app_event_listener.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/app/app_manager.h"
#include "framework/app/message_box_service.h"
#include "framework/windows/window_manager.h"

namespace tl {

REGISTER_TYPE(AppEventListener, ServiceBehaviour);

void AppEventListener::Describe(Type<AppEventListener>& type) {
  type.Field("note", &AppEventListener::note).Method("Report", &AppEventListener::Report);
}

void AppEventListener::Report(std::string text) {
  *lastReport_ = std::move(text);
  Debug::Log("Report: {}", *lastReport_);
  MessageBoxService::Instance()->ShowMessage(0, false, nullptr);
}

void AppEventListener::Awake() {
  ServiceBehaviour::Awake();
  *instance_ = this;
}

// Each Add has its Remove in OnDisable, with the same object and handler. A new subscription
// belongs in both, or the event would keep calling a disabled listener.
void AppEventListener::OnEnable() {
  ServiceBehaviour::OnEnable();
  AppManager::SceneLoading->Add(this, &AppEventListener::OnSceneLoading);
  AppManager::SceneLoaded->Add(this, &AppEventListener::OnSceneLoaded);
  AppManager::SceneCleared->Add(this, &AppEventListener::OnSceneCleared);
  WindowManager::PageChanged->Add(this, &AppEventListener::OnPageChanged);
}

void AppEventListener::OnDisable() {
  ServiceBehaviour::OnDisable();
  AppManager::SceneLoading->Remove(this, &AppEventListener::OnSceneLoading);
  AppManager::SceneLoaded->Remove(this, &AppEventListener::OnSceneLoaded);
  AppManager::SceneCleared->Remove(this, &AppEventListener::OnSceneCleared);
  WindowManager::PageChanged->Remove(this, &AppEventListener::OnPageChanged);
}

}  // namespace tl
