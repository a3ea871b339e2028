#include "framework/tools/camera_tools.h"

#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/tools/math_tools.h"

namespace tl {

namespace CommonTools {

Vector3 WorldToScreen(const Ref<Camera>& camera, Vector3 world) {
  if (!camera) Debug::LogError("there is no camera to convert a world point with");
  return camera->WorldToScreenPoint(world);
}

Vector3 WorldToScreen(Vector3 world) { return WorldToScreen(Camera::Main(), world); }

Vector3 ScreenToWorldOnPlane(const Ref<Camera>& camera, Vector2 screenPoint) {
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  return ray.At(-ray.origin.z / ray.direction.z);
}

Vector3 ScreenToWorldOnPlane(Vector2 screenPoint) {
  return ScreenToWorldOnPlane(Camera::Main(), screenPoint);
}

Vector2 OrthoViewSize(float orthographicSize) {
  constexpr float kPixelsPerUnit = 100;
  const float height = 2 * orthographicSize * kPixelsPerUnit;
  return {static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) * height,
          height};
}

Vector2 OrthoViewSize(const Ref<Camera>& camera) { return OrthoViewSize(camera->orthographicSize); }

AssetRef<Texture> CaptureScreenRect(const Rect& screenRect) {
  const auto texture = MakeAsset<Texture>(Mathf::ToInt(screenRect.width),
                                          Mathf::ToInt(screenRect.height), TextureFormat::RGB);
  texture->ReadPixels(screenRect);
  texture->Apply();
  return texture;
}

}  // namespace CommonTools

namespace MathTools {

float DistanceToWorldQuad(const std::array<Vector3, 4>& corners, Vector2 point,
                          const Ref<Camera>& camera) {
  std::array<Vector2, 4> onScreen;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    onScreen[i] = camera->WorldToScreenPoint(corners[i]).XY();
  }
  return DistanceToQuad(onScreen, point);
}

Vector3 WorldToCameraLocal(const Ref<Camera>& worldCamera, const Ref<Camera>& uiCamera,
                           const Ref<Transform>& relativeTo, Vector3 position) {
  const Vector3 point = uiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(position));
  const Ref<Transform> parent = relativeTo ? relativeTo->Parent() : nullptr;
  return parent ? parent->InverseTransformPoint(point) : point;
}

void PlaceOverlay(const Ref<Transform>& target, Vector3 position, const Ref<Camera>& worldCamera,
                  const Ref<Camera>& uiCamera) {
  target->SetLocalPosition(WorldToCameraLocal(worldCamera, uiCamera, target, position));
}

}  // namespace MathTools

}  // namespace tl
