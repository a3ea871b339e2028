/*
 * Converts between world, viewport and screen points, and builds the matrices for drawing. The
 * conversions rest on HalfExtent, the half size of the view at a given depth, so orthographic and
 * perspective cameras share the same code. Screen points pass through viewport points in both
 * directions. Nothing is cached: the transform, the fields and the screen size are read on each
 * call.
 */
#include "engine/render/camera.h"

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/scene/active_list.h"

namespace tl {
namespace {

Vector2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

bool IsMain(const Camera& camera) {
  return camera.IsActiveAndEnabled() && camera.gameObject->tag == "MainCamera";
}

}  // namespace

REGISTER_TYPE(Camera, Behaviour);

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depthTextureMode", &Camera::depthTextureMode);
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : ActiveList<Camera>::All()) {
    if (IsMain(*camera)) return camera;
  }
  // While a scene wakes, its camera may not have had its turn yet.
  for (const Ref<Camera>& camera : FindObjectsOfType<Camera>()) {
    if (IsMain(*camera)) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { ActiveList<Camera>::Add(this); }
void Camera::OnDisable() { ActiveList<Camera>::Remove(this); }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Vector2 Camera::HalfExtent(float distance) const {
  // An orthographic view is equally large at any distance; a perspective one grows with it, so 60
  // degrees at distance 10 gives tan(30°) * 10, about 5.77.
  const float half =
      orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::kDegToRad) * distance;
  return {half * Aspect(), half};
}

Matrix4x4 Camera::WorldToCamera() const {
  const Quaternion back = transform->Rotation().Inverse();
  // The inverse of turning and then moving is to move back and then turn back, so the translation
  // has to be turned as well.
  return Matrix4x4::TRS(back * -transform->Position(), back, Vector3::kOne);
}

Matrix4x4 Camera::Projection() const {
  if (!orthographic) {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  }
  const Vector2 half = HalfExtent(0);
  return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = WorldToCamera().MultiplyPoint(world);
  const Vector2 half = HalfExtent(local.z);
  // In perspective the view shrinks to a point at the camera itself; the centre is returned
  // instead of dividing by zero.
  if (half.y == 0) return {0.5f, 0.5f, local.z};
  // With orthographicSize 5, a point 2.5 above the axis gets y = 0.5 + 0.5 * 0.5 = 0.75. Behind a
  // perspective camera the extent is negative and mirrors x and y, so callers should look at the
  // sign of z.
  return {0.5f + local.x / half.x * 0.5f, 0.5f + local.y / half.y * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Undoes the mapping above: 0.75 becomes 0.5 of the half extent, which is 2.5 units when that is
  // 5.
  const Vector2 across = Scale(viewport.XY() * 2 - Vector2::kOne, HalfExtent(viewport.z));
  return transform->Position() + transform->Rotation() * Vector3(across, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / ScreenSize().x, screen.y / ScreenSize().y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {Scale(viewport.XY(), ScreenSize()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector2 fromCentre = ScreenToViewportPoint(screen).XY() * 2 - Vector2::kOne;
  // Orthographic rays are all parallel, while perspective ones fan out through the point at
  // distance 1. Either way the length is 1, so distances along the ray are in world units, counted
  // from the near plane.
  const Vector3 ahead =
      orthographic ? Vector3::kForward : Normalized(Vector3(Scale(fromCentre, HalfExtent(1)), 1));
  return {ScreenToWorldPoint({screen.XY(), nearClipPlane}), transform->Rotation() * ahead};
}

}  // namespace tl
