/*
 * Converts between screen points and rectangles by meeting a ray with the rectangle's plane.
 * Without a camera, screen and world coordinates are taken to be the same, and the ray runs
 * straight ahead from the point.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/render/camera.h"

namespace tl::RectTransformUtility {

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                          Vector2 screenPoint,
                                                          const Ref<Camera>& camera) {
  const Ray ray =
      camera ? camera->ScreenPointToRay(screenPoint) : Ray{screenPoint, Vector3::kForward};
  const Matrix4x4& toWorld = rect.LocalToWorld();
  const Vector3 right = toWorld.MultiplyVector(Vector3::kRight);
  const Vector3 up = toWorld.MultiplyVector(Vector3::kUp);

  // Solves pivot + x * right + y * up = a point of the ray, which needs no inverse matrix.
  const float facing = Dot(Cross(right, up), ray.direction);
  if (facing == 0) return std::nullopt;
  const Vector3 offset = ray.origin - toWorld.Translation();
  // Cramer's rule, with the offset in place of one axis at a time. For axes (2, 0, 0) and (0, 2,
  // 0), a ray along z and an offset of (6, 4, 0), `facing` is 4 and the result (12, 8) / 4 = (3,
  // 2).
  return Vector2{Dot(Cross(offset, up), ray.direction), Dot(Cross(right, offset), ray.direction)} /
         facing;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Ref<Camera>& camera) {
  const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
  return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

}  // namespace tl::RectTransformUtility
