/*
 * Lets the pointer hit colliders through the camera on the same object. Raycast turns the screen
 * point into a ray, asks ObjectsOn for what lies along it and adds sorting data to each hit. The
 * flat variant replaces only ObjectsOn, so both share masks and ordering.
 */
#include "engine/physics/physics_raycaster.h"

#include "engine/core/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace tl {

REGISTER_TYPE(PhysicsRaycaster, BaseRaycaster);
REGISTER_TYPE(Physics2DRaycaster, PhysicsRaycaster);

namespace {

template <class C>
std::vector<Ref<GameObject>> OwnersOf(const std::vector<Hit<C>>& hits) {
  std::vector<Ref<GameObject>> objects;
  for (const Hit<C>& hit : hits) objects.push_back(hit.collider->gameObject);
  return objects;
}

}  // namespace

void PhysicsRaycaster::Describe(Type<PhysicsRaycaster>& type) {
  type.Field("eventMask", &PhysicsRaycaster::eventMask);
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  const Ref<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  // An object must be both wanted for events and drawn by this camera.
  const auto objects =
      ObjectsOn(camera->ScreenPointToRay(screenPoint), eventMask & camera->cullingMask);
  // Goes backwards, so the nearest object is added last.
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    RaycastResult hit{*object, camera};
    // This is the depth of the object's position, not of the point where the ray met its collider.
    hit.distance = camera->WorldToScreenPoint((*object)->transform->Position()).z;
    if (const Ref<Renderer> renderer = (*object)->GetComponent<Renderer>()) {
      hit.sortingLayer = renderer->SortingLayerValue();
      hit.sortingOrder = renderer->sortingOrder;
    }
    hits.push_back(hit);
  }
}

std::vector<Ref<GameObject>> PhysicsRaycaster::ObjectsOn(const Ray& ray, int layerMask) const {
  return OwnersOf(Physics::RaycastAll(ray, kUnlimited, layerMask));
}

std::vector<Ref<GameObject>> Physics2DRaycaster::ObjectsOn(const Ray& ray, int layerMask) const {
  // Flat colliders are taken to lie in the plane z = 0.
  if (ray.direction.z == 0) return {};
  // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z = 0.5, t is 20.
  const Vector2 point = ray.At(-ray.origin.z / ray.direction.z).XY();
  // With no direction and no length, this finds just the shapes that contain the point. All are at
  // distance 0, so depth alone orders them.
  return OwnersOf(Physics2D::RaycastAll(point, Vector2::kZero, 0, layerMask));
}

}  // namespace tl
