/*
 * Casts rays and boxes against colliders and turns the hits into game objects, and also switches
 * triggers and draws collider outlines. Screen points become rays through a camera, and the flat
 * and solid physics worlds are queried separately. The single-object functions take the front of
 * the matching list, so the order of hits decides their answer. Layer names are turned into masks
 * first, after which the mask versions do the work.
 */
#include "framework/tools/physics_tools.h"

#include "engine/render/gizmos.h"
#include "framework/tools/number_tools.h"

namespace tl {

namespace CommonTools {
namespace {

// Gives one entry per hit in the same order, so an object with two colliders under the point
// appears twice.
template <class C>
GameObjects ObjectsOf(const std::vector<Hit<C>>& hits) {
  GameObjects objects;
  for (const Hit<C>& hit : hits) objects.push_back(hit.collider->gameObject);
  return objects;
}

// Takes the first entry without comparing distances, so callers must pass the list in order of
// preference.
Ref<GameObject> Nearest(const GameObjects& objects) {
  return objects.empty() ? nullptr : objects.front();
}

int MaskOf(std::string_view layerName) {
  return layerName.empty() ? Layers::kEverything : BitAt(Layers::NameToLayer(layerName));
}

}  // namespace

GameObjects RaycastAll3D(const Ref<Camera>& camera, int layerMask, Vector2 point) {
  return ObjectsOf(Physics::RaycastAll(camera->ScreenPointToRay(point), kUnlimited, layerMask));
}

GameObjects RaycastAll2D(const Ref<Camera>& camera, int layerMask, Vector2 point) {
  const Ray ray = camera->ScreenPointToRay(point);
  // The flat query gets only x and y of the ray; its depth is dropped.
  return ObjectsOf(
      Physics2D::RaycastAll(ray.origin.XY(), ray.direction.XY(), kUnlimited, layerMask));
}

Ref<GameObject> Raycast3D(const Ref<Camera>& camera, int layerMask, Vector2 point) {
  // The camera is tested here because RaycastAll3D uses it at once to build the ray.
  return camera ? Nearest(RaycastAll3D(camera, layerMask, point)) : nullptr;
}

Ref<GameObject> Raycast2D(const Ref<Camera>& camera, int layerMask, Vector2 point) {
  return Nearest(RaycastAll2D(camera, layerMask, point));
}

GameObjects RaycastAllByLayer(int layerMask, Vector2 point) {
  GameObjects objects = RaycastAll2D(Camera::Main(), layerMask, point);
  // Solid objects are appended after the flat ones, so RaycastByLayer returns a solid object only
  // when no flat collider was hit, even if the solid one is closer.
  for (const auto& solid : RaycastAll3D(Camera::Main(), layerMask, point)) objects.push_back(solid);
  return objects;
}

GameObjects RaycastAllByLayer(std::string_view layerName, Vector2 point) {
  return RaycastAllByLayer(MaskOf(layerName), point);
}

Ref<GameObject> RaycastByLayer(int layerMask, Vector2 point) {
  return Nearest(RaycastAllByLayer(layerMask, point));
}

Ref<GameObject> RaycastByLayer(std::string_view layerName, Vector2 point) {
  return RaycastByLayer(MaskOf(layerName), point);
}

void SetTrigger(const Ref<GameObject>& object, bool isTrigger, bool includeChildren) {
  object->GetComponent<Collider2D>()->isTrigger = isTrigger;
  if (!includeChildren) return;
  for (const auto& collider : object->GetComponentsInChildren<Collider2D>()) {
    collider->isTrigger = isTrigger;
  }
}

}  // namespace CommonTools

namespace HelperUtils {

RaycastHit2D BoxCastFirstOther(int layerMask, bool& found, const Ref<GameObject>& ignored,
                               Vector2 origin, Vector2 size, float degrees, Vector2 direction) {
  auto hits = Physics2D::BoxCastAll(origin, size, degrees, direction, kUnlimited, layerMask);
  // All hits on the ignored object go, not just the first, since it may have several colliders.
  // Its children are other objects and still count. The remaining hits keep their order, so the
  // front one is the answer.
  std::erase_if(hits, [&](const RaycastHit2D& hit) { return hit.collider->gameObject == ignored; });
  found = !hits.empty();
  return found ? hits.front() : RaycastHit2D{};
}

void DrawPolygonGizmo(const Ref<PolygonCollider2D>& collider, const Ref<Transform>& transform) {
  if (!collider) return;
  for (const Polygon& path : collider->paths) {
    const auto corner = [&](std::size_t i) { return transform->TransformPoint(path.at(i)); };
    for (std::size_t i = 1; i < path.size(); ++i) Gizmos::DrawLine(corner(i - 1), corner(i));
    // The loop joins each corner to the one before it, and this line closes the outline: four
    // corners take three lines from the loop and this fourth.
    Gizmos::DrawLine(corner(0), corner(path.size() - 1));
  }
}

void DrawBoxGizmo(const Ref<BoxCollider2D>& collider, const Ref<Transform>& transform) {
  if (collider) Gizmos::DrawCube(transform->Position() + collider->offset, collider->size);
}

}  // namespace HelperUtils

}  // namespace tl
