/*
 * Sets the regulation hook before asking for the first scene, so that it is in place while that
 * scene loads.
 */
#include "app/launch.h"

#include "engine/scene/scene_manager.h"
#include "framework/app/app_manager.h"
#include "regulation/anti_addiction_manager.h"

namespace tl {

std::shared_ptr<AsyncOperation> LaunchGame(const std::string& scene) {
  *AppManager::StartRegulation = &AntiAddictionManager::StartIfRequired;
  return SceneManager::LoadSceneAsync(scene.empty() ? "splash" : scene);
}

}  // namespace tl
