/*
 * Turns a texture by handing the material a new rotation matrix each frame, from a coroutine that
 * starts with the object and has no end of its own.
 */
#include "uikit/effects/material_transform_animator.h"

#include "engine/core/describe.h"
#include "engine/core/time.h"

namespace tl {

REGISTER_TYPE(MaterialTransformAnimator, MonoBehaviour);

void MaterialTransformAnimator::Describe(Type<MaterialTransformAnimator>& type) {
  type.Field("rotationSpeed", &MaterialTransformAnimator::rotationSpeed);
}

void MaterialTransformAnimator::Awake() {
  targetRenderer = GetComponent<Renderer>();
  targetMaterial = targetRenderer->GetMaterial();
}

Coroutine MaterialTransformAnimator::Turn() {
  while (true) {
    // Taken from the total time, not added up, so the frame rate does not matter: 30 degrees a
    // second gives 150 after 5 seconds.
    const Quaternion rotation = Quaternion::Euler(rotationSpeed * Time::GameTime());
    targetMaterial->SetMatrix("_TextureMatrix", Matrix4x4::TRS({}, rotation, Vector3::kOne));
    co_yield NextFrame{};
  }
}

}  // namespace tl
