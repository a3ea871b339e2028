#include "app/launch.h"

#include "engine/scene/scene_manager.h"

namespace tl {

std::shared_ptr<AsyncOperation> LaunchGame(const std::string& scene) {
  return SceneManager::LoadSceneAsync(scene.empty() ? "splash" : scene);
}

}  // namespace tl
