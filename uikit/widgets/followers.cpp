/*
 * Moves objects after the camera or after another transform. CameraAlign acts once per enabling
 * and jumps straight to the place, whereas FollowTarget closes part of the gap each frame.
 */
#include "uikit/widgets/followers.h"

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "framework/app/app_manager.h"
#include "framework/camera/camera_service.h"
#include "framework/tools/transform_extensions.h"

namespace tl {

REGISTER_TYPE(CameraAlign, RuvoBehaviour);
REGISTER_TYPE(FollowTarget, RuvoBehaviour);

void CameraAlign::Describe(Type<CameraAlign>& type) {
  type.Field("useLocalPosition", &CameraAlign::useLocalPosition)
      .Field("matchY", &CameraAlign::matchY)
      .Method("MatchYOn", &CameraAlign::MatchYOn)
      .Method("MatchYOff", &CameraAlign::MatchYOff);
}

void CameraAlign::OnEnable() {
  RuvoBehaviour::OnEnable();
  // Starting from the object's own position keeps z, and also y when matchY is off.
  Vector3 position = transform->Position();
  if (AppManager::Instance()) {
    const Vector3 camera = CameraService::GetCamera()->transform->Position();
    position.x = camera.x;
    if (matchY) position.y = camera.y;
  }
  TransformExtensions::SetPosition(transform, position, !useLocalPosition);
}

void FollowTarget::Describe(Type<FollowTarget>& type) {
  type.Field("target", &FollowTarget::target)
      .Field("followSpeed", &FollowTarget::followSpeed)
      .Field("offset", &FollowTarget::offset)
      .Field("followX", &FollowTarget::followX)
      .Field("followY", &FollowTarget::followY)
      .Field("followZ", &FollowTarget::followZ);
}

void FollowTarget::Update() {
  // An unset or destroyed target leaves the object where it is.
  if (!target) return;
  const Vector3 now = transform->Position();
  // The step is a share of what remains, so the object slows as it comes near. At speed 10 and 60
  // frames a second the share is 1/6: a gap of 6 units shrinks to 5, then to about 4.17.
  const Vector3 next = Lerp(now, target->Position() + offset, followSpeed * Time::DeltaTime());
  // An axis that is switched off keeps its present value, offset included.
  transform->SetPosition(
      {followX ? next.x : now.x, followY ? next.y : now.y, followZ ? next.z : now.z});
}

}  // namespace tl
