/*
 * Leads to the main page from either side of start-up: without an initialized `AppManager` the
 * guard loads the start-up scene, and with one the redirect returns to the main page, which fades
 * in as it opens.
 */
#include "game/menu/main_page.h"

#include "engine/core/describe.h"
#include "framework/app/app_manager.h"

namespace tl {

REGISTER_TYPE(MainPage, UIPanel);
REGISTER_TYPE(StartupSceneGuard, RuvoBehaviour);
REGISTER_TYPE(MainPageRedirect, RuvoBehaviour);

namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr const char* kStartupScene = "startup";

}  // namespace

void MainPage::OnOpening(const PanelArgs& args) {
  UIPanel::OnOpening(args);
  AppManager::Instance()->HideFadePanel(kFadeInSeconds);
}

void StartupSceneGuard::Describe(Type<StartupSceneGuard>& type) {
  type.Field("hideObject", &StartupSceneGuard::hideObject);
}

void StartupSceneGuard::Awake() {
  RuvoBehaviour::Awake();
  if (hideObject) hideObject->SetActive(false);
  if (!AppManager::IsInitialized()) AppManager::LoadSceneImmediate(kStartupScene);
}

void MainPageRedirect::Start() {
  RuvoBehaviour::Start();
  // The opposite case is left to `StartupSceneGuard`, which tests the same condition in `Awake`.
  if (AppManager::IsInitialized()) AppManager::Instance()->ReturnToMainPage();
}

}  // namespace tl
