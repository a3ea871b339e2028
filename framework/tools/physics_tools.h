#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

// Finding the objects whose colliders lie under a screen point, and other work with colliders.

namespace tl {

namespace CommonTools {

using GameObjects = std::vector<Ref<GameObject>>;

/// The nearest hit, or all of them. Only `Raycast3D` forgives a missing camera.
Ref<GameObject> Raycast3D(const Ref<Camera>& camera, int layerMask, Vector2 point);
GameObjects RaycastAll3D(const Ref<Camera>& camera, int layerMask, Vector2 point);
Ref<GameObject> Raycast2D(const Ref<Camera>& camera, int layerMask, Vector2 point);
GameObjects RaycastAll2D(const Ref<Camera>& camera, int layerMask, Vector2 point);

/// The same on all layers, and then also through the main camera.
inline auto Raycast3D(const Ref<Camera>& camera, Vector2 point) {
  return Raycast3D(camera, Layers::kEverything, point);
}
inline auto RaycastAll3D(const Ref<Camera>& camera, Vector2 point) {
  return RaycastAll3D(camera, Layers::kEverything, point);
}
inline auto Raycast2D(const Ref<Camera>& camera, Vector2 point) {
  return Raycast2D(camera, Layers::kEverything, point);
}
inline auto RaycastAll2D(const Ref<Camera>& camera, Vector2 point) {
  return RaycastAll2D(camera, Layers::kEverything, point);
}
inline auto Raycast3D(Vector2 point) { return Raycast3D(Camera::Main(), point); }
inline auto RaycastAll3D(Vector2 point) { return RaycastAll3D(Camera::Main(), point); }
inline auto Raycast2D(Vector2 point) { return Raycast2D(Camera::Main(), point); }
inline auto RaycastAll2D(Vector2 point) { return RaycastAll2D(Camera::Main(), point); }

/// Through the main camera, flat colliders before solid ones. No name stands for all layers.
Ref<GameObject> RaycastByLayer(int layerMask, Vector2 point);
Ref<GameObject> RaycastByLayer(std::string_view layerName, Vector2 point);
GameObjects RaycastAllByLayer(int layerMask, Vector2 point);
GameObjects RaycastAllByLayer(std::string_view layerName, Vector2 point);

/// The object must have a `Collider2D` of its own.
void SetTrigger(const Ref<GameObject>& object, bool isTrigger, bool includeChildren);

}  // namespace CommonTools

namespace HelperUtils {

/// The first hit in the mask that is not `ignored`, at any distance.
RaycastHit2D BoxCastFirstOther(int layerMask, bool& found, const Ref<GameObject>& ignored,
                               Vector2 origin, Vector2 size, float degrees, Vector2 direction);

/// Nothing for a missing collider.
void DrawPolygonGizmo(const Ref<PolygonCollider2D>& collider, const Ref<Transform>& transform);
void DrawBoxGizmo(const Ref<BoxCollider2D>& collider, const Ref<Transform>& transform);

}  // namespace HelperUtils

}  // namespace tl
