/*
 * Carries an object or its copy along with the pointer, between the start and end hooks of the
 * base class. The start chooses `dragged` and the offset, and switches its colliders off so that
 * the raycasts for what lies beneath do not hit it. Each move places it first and then reports,
 * and the drop looks beneath once more before the colliders come back on.
 */
#include "framework/input/draggable_object.h"

#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "framework/tools/camera_tools.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/physics_tools.h"

namespace tl {

REGISTER_TYPE(DraggableObject, DragHandlerBase);

void DraggableObject::Describe(Type<DraggableObject>& type) {
  type.Field("dragCopy", &DraggableObject::dragCopy)
      .Field("keepGrabOffset", &DraggableObject::keepGrabOffset)
      .Field("dropLayers", &DraggableObject::dropLayers)
      .Field("dropProbe", &DraggableObject::dropProbe)
      .Method("ResetPosition", &DraggableObject::ResetPosition);
}

void DraggableObject::Awake() {
  DragHandlerBase::Awake();
  startLocalPosition = transform->LocalPosition();
}

void DraggableObject::OnDragStart(Vector2 position) {
  dragged = transform;
  // The copy gets the same parent, so `startLocalPosition` means the same place for it as for the
  // original.
  if (dragCopy) dragged = CommonTools::InstantiateUnder(gameObject, transform->Parent())->transform;
  // An object at x = 3 grabbed at x = 2 has an offset of 1, and follows the pointer to x = 5 by
  // moving to 6. The offset also keeps the object's z, as `ScreenToWorld` answers on z = 0.
  if (keepGrabOffset) grabOffset = dragged->Position() - ScreenToWorld(position);
  Follow(position);
  SetDraggedCollidersEnabled(false);
  OnPicked(dragged->gameObject);
}

void DraggableObject::OnDragMove(Vector2 position, Vector2) {
  if (!dragged) return;
  Follow(position);
  OnMoved(dragged->gameObject, PickUnderPointer(position));
}

void DraggableObject::OnDragEnd(Vector2 position) {
  if (!dragged) return;
  if (dragCopy) Destroy(dragged->gameObject);
  // The raycast takes a screen point, so the probe's world position is converted first.
  if (dropProbe) position = CommonTools::WorldToScreen(dropProbe->Position()).XY();
  // Looked for while the colliders are still off, or the object would be dropped on itself.
  const Ref<GameObject> under = PickUnderPointer(position);
  SetDraggedCollidersEnabled(true);
  OnDropped(dragged->gameObject, under);
}

void DraggableObject::Follow(Vector2 position) {
  dragged->SetPosition(ScreenToWorld(position) + (keepGrabOffset ? grabOffset : Vector3::kZero));
}

void DraggableObject::SetDraggedCollidersEnabled(bool on) {
  // It is public and may be called before the first drag, when nothing has been chosen yet.
  if (!dragged) dragged = transform;
  if (const auto solid = dragged->GetComponent<Collider>()) solid->SetEnabled(on);
  if (const auto flat = dragged->GetComponent<Collider2D>()) flat->SetEnabled(on);
}

Ref<GameObject> DraggableObject::PickUnderPointer(Vector2 position) const {
  return CommonTools::Raycast2D(Camera::Main(), dropLayers, position);
}

void DraggableObject::ResetPosition() {
  if (dragged) dragged->SetLocalPosition(startLocalPosition);
}

}  // namespace tl
