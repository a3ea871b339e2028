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
  if (!pendingScene_.empty()) return false;
  pendingScene_ = name;
  SceneLoading->Raise(name);
  CleanupScene(false);
  return true;
}

void AppManager::LoadSceneByName(std::string name, bool async) {
  if (!BeginLoad(name)) return;
  pendingLoad_ = LoadSingleAsync(name);
  if (async) loadOperation_ = pendingLoad_;
}

bool AppManager::LoadSceneAdditive(std::string name) {
  if (!BeginLoad(name)) return false;
  pendingLoad_ = LoadAdditive(name);
  return true;
}

void AppManager::AllowSceneActivation(bool allow) {
  if (loadOperation_) loadOperation_->allowSceneActivation = allow;
}

void AppManager::Update() {
  // A scene that never comes must not block every later load.
  if (!pendingLoad_ || !pendingLoad_->Failed()) return;
  pendingLoad_ = nullptr;
  pendingScene_.clear();
}

void AppManager::OnSceneLoaded(const Scene& scene, LoadSceneMode mode) {
  if (mode != LoadSceneMode::Single || !IsInitialized() || pendingScene_.empty()) return;
  if (scene.name.find(kMenuMarker) != std::string::npos) {
    ShowMenuPage();
  } else if (scene.name.find(kGameMarker) != std::string::npos) {
    ShowGamePage();
  }
}

void AppManager::ShowScenePage(WindowId page) {
  currentScene_ = pendingScene_;
  WindowManager::ShowPage(page);
  SceneLoaded->Raise(pendingScene_);
  pendingScene_.clear();
}

void AppManager::ReturnToMainPage() {
  if (!pendingScene_.empty()) return;
  CleanupScene(true);
  WindowManager::ShowPage(mainPageId);
  ReturnedToMain->Raise();
}

void AppManager::CleanupScene(bool destroyNamed) {
  currentScene_.clear();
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
