/*
 * Changes scenes under one lock: pendingScene holds a name from BeginLoad until EndLoad, or until
 * Update finds that the load failed. The guarded loads announce themselves, clear the current
 * scene and start an engine operation. When the engine reports a single-mode scene, OnSceneLoaded
 * picks the page from its name and EndLoad releases the lock. The static loads go round the lock
 * and raise none of the manager's loading events themselves.
 */
#include "framework/app/app_manager.h"
#include "framework/windows/window_manager.h"

// The application manager's changes of scene.

namespace tl {

namespace {

constexpr char kMenuMarker[] = "menu";
constexpr char kGameMarker[] = "game";
constexpr char kSceneRootName[] = "Board";

}  // namespace

bool AppManager::BeginLoad(std::string name) {
  if (!pendingScene.empty()) return false;
  // Set before the event, so a handler of SceneLoading that asks for another load is refused.
  pendingScene = name;
  SceneLoading->Raise(name);
  CleanupScene(false);
  return true;
}

void AppManager::LoadSceneByName(std::string name, bool async) {
  if (!BeginLoad(name)) return;
  pendingLoad_ = LoadSingleAsync(name);
  // Both kinds of load run asynchronously in the engine. The flag decides only whether
  // AllowSceneActivation can get hold of this one.
  if (async) loadOperation = pendingLoad_;
}

bool AppManager::LoadSceneAdditive(std::string name) {
  if (!BeginLoad(name)) return false;
  pendingLoad_ = LoadAdditive(name);
  return true;
}

void AppManager::AllowSceneActivation(bool allow) {
  if (loadOperation) loadOperation->allowSceneActivation = allow;
}

void AppManager::Update() {
  // A scene that never comes must not block every later load.
  if (!pendingLoad_ || !pendingLoad_->Failed()) return;
  pendingLoad_ = nullptr;
  // The lock is released without EndLoad: no page is shown, SceneLoaded is not raised, and the
  // current scene stays empty as BeginLoad left it.
  pendingScene.clear();
}

void AppManager::OnSceneLoaded(const Scene& scene, LoadSceneMode mode) {
  if (mode != LoadSceneMode::Single || !IsInitialized() || pendingScene.empty()) return;
  // The menu marker is tried first, so a name that holds both shows the menu page. With
  // PrefixSceneNames set, ScenePath makes "menugame1" of "game1", which is such a name.
  if (scene.name.find(kMenuMarker) != std::string::npos) {
    ShowMenuPage();
  } else if (scene.name.find(kGameMarker) != std::string::npos) {
    ShowGamePage();
  } else {
    // No page to show, but the load is over: left pending, it would refuse every later one.
    EndLoad(std::nullopt);
  }
}

void AppManager::EndLoad(std::optional<WindowId> page) {
  currentScene = pendingScene;
  if (page) WindowManager::ShowPage(*page);
  SceneLoaded->Raise(pendingScene);
  // Cleared last, because the event passes this very string, and so that a load asked for while
  // the page is shown or the event is handled is still refused.
  pendingScene.clear();
}

void AppManager::ReturnToMainPage() {
  if (!pendingScene.empty()) return;
  CleanupScene(true);
  WindowManager::ShowPage(mainPageId);
  ReturnedToMain->Raise();
}

void AppManager::CleanupScene(bool destroyNamed) {
  currentScene.clear();
  if (destroyNamed) Destroy(GameObject::Find(kSceneRootName));
  SceneCleared->Raise();
}

std::string AppManager::ScenePath(const std::string& name) {
  return *PrefixSceneNames ? kMenuMarker + name : name;
}

AppManager::Operation AppManager::LoadSingleAsync(const std::string& name) {
  return SceneManager::LoadSceneAsync(ScenePath(name), LoadSceneMode::Single);
}

AppManager::Operation AppManager::LoadAdditive(const std::string& name) {
  return SceneManager::LoadSceneAsync(ScenePath(name), LoadSceneMode::Additive);
}

bool AppManager::UnloadScene(const std::string& name) {
  return SceneManager::UnloadSceneAsync(ScenePath(name));
}

}  // namespace tl
