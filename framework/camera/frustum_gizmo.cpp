/*
 * Works out the four corners of a camera's view at a given distance and joins them with lines.
 * `Init` fills in a missing camera, so it has to run before any drawing.
 */
#include "framework/camera/frustum_gizmo.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"

namespace tl {

REGISTER_TYPE(FrustumGizmo, MonoBehaviour);

void FrustumGizmo::Describe(Type<FrustumGizmo>& type) {
  type.Field("camera", &FrustumGizmo::camera)
      .Field("nearDistance", &FrustumGizmo::nearDistance)
      .Field("farDistance", &FrustumGizmo::farDistance);
}

void FrustumGizmo::Init() {
  if (!camera) camera = Camera::Main();
}

void FrustumGizmo::Draw() {
  DrawNear();
  DrawFar();
}

std::array<Vector3, 4> FrustumGizmo::Corners(float distance) const {
  // The field of view is vertical and in degrees: 60 at a distance of 12 gives tan 30° × 12, about
  // 6.9 up, and at 16:9 about 12.3 to the right.
  const float up = std::tan(camera->fieldOfView / 2 * Mathf::kDegToRad) * distance;
  const float right = camera->Aspect() * up;
  const auto corner = [&](float x, float y) {
    return camera->transform->Position() + camera->transform->Rotation() * Vector3(x, y, distance);
  };
  return {corner(-right, up), corner(right, up), corner(-right, -up), corner(right, -up)};
}

void FrustumGizmo::DrawAt(float distance, Color color) {
  const auto [topLeft, topRight, bottomLeft, bottomRight] = Corners(distance);
  // The corners come row by row, so the lines take them in another order to go round the outline
  // without crossing.
  Debug::DrawLine(topLeft, topRight, color);
  Debug::DrawLine(topRight, bottomRight, color);
  Debug::DrawLine(bottomRight, bottomLeft, color);
  Debug::DrawLine(bottomLeft, topLeft, color);
}

}  // namespace tl
