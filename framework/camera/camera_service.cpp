/*
 * Shares one camera through static references, which `Awake` fills and the static helpers and the
 * canvas binder read.
 */
#include "framework/camera/camera_service.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/ui/canvas.h"

namespace tl {

REGISTER_TYPE(CameraService, RuvoBehaviour);
REGISTER_TYPE(CanvasCameraBinder, RuvoBehaviour);

void CameraService::Awake() {
  RuvoBehaviour::Awake();
  *instance_ = this;
  // The instance is replaced by each newcomer, the camera only when none is left.
  if (!*camera_) *camera_ = GetComponent<Camera>();
}

Vector3 CameraService::ScreenToWorld(Vector3 screenPoint) {
  return camera_->orthographic ? camera_->ScreenToWorldPoint(screenPoint)
                               : camera_->ScreenToViewportPoint(screenPoint);
}

void CameraService::CenterOn(Vector2 point) {
  if (!Application::IsPlaying()) return;
  camera_->transform->SetPosition({point, camera_->transform->Position().z});
}

void CanvasCameraBinder::Start() {
  RuvoBehaviour::Start();
  // Done in `Start`, because a service loaded together with this object publishes its camera in
  // `Awake`.
  GetComponent<Canvas>()->worldCamera = &*CameraService::GetCamera();
}

}  // namespace tl
