/*
 * Works out the camera's field of view once, at the start, from the design size that AppManager
 * holds.
 */
#include "uikit/effects/camera_fov_fitter.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/app/app_manager.h"

namespace tl {

REGISTER_TYPE(CameraFovFitter, MonoBehaviour);

void CameraFovFitter::Start() {
  targetCamera = GetComponent<Camera>();
  const AppManager& app = *AppManager::Instance();
  // A design 1080 wide and 1920 high gives 0.889, and so about 83 degrees.
  const float slope = app.designHeight * 0.5f / app.designWidth;
  targetCamera->fieldOfView = 2 * std::atan(slope) * Mathf::kRadToDeg;
  Debug::LogError("field of view: {:.4f}", targetCamera->fieldOfView);
}

}  // namespace tl
