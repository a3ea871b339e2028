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
  startLocalPosition_ = transform->LocalPosition();
}

void DraggableObject::OnDragStart(Vector2 position) {
  dragged_ = transform;
  if (dragCopy)
    dragged_ = CommonTools::InstantiateUnder(gameObject, transform->Parent())->transform;
  if (keepGrabOffset) grabOffset_ = dragged_->Position() - ScreenToWorld(position);
  Follow(position);
  SetDraggedCollidersEnabled(false);
  OnPicked(dragged_->gameObject);
}

void DraggableObject::OnDragMove(Vector2 position, Vector2) {
  if (!dragged_) return;
  Follow(position);
  OnMoved(dragged_->gameObject, PickUnderPointer(position));
}

void DraggableObject::OnDragEnd(Vector2 position) {
  if (!dragged_) return;
  if (dragCopy) Destroy(dragged_->gameObject);
  if (dropProbe) position = CommonTools::WorldToScreen(dropProbe->Position()).XY();
  // Looked for while the colliders are still off, or the object would be dropped on itself.
  const Ref<GameObject> under = PickUnderPointer(position);
  SetDraggedCollidersEnabled(true);
  OnDropped(dragged_->gameObject, under);
}

void DraggableObject::Follow(Vector2 position) {
  dragged_->SetPosition(ScreenToWorld(position) + (keepGrabOffset ? grabOffset_ : Vector3::kZero));
}

void DraggableObject::SetDraggedCollidersEnabled(bool on) {
  if (!dragged_) dragged_ = transform;
  if (const auto solid = dragged_->GetComponent<Collider>()) solid->SetEnabled(on);
  if (const auto flat = dragged_->GetComponent<Collider2D>()) flat->SetEnabled(on);
}

Ref<GameObject> DraggableObject::PickUnderPointer(Vector2 position) const {
  return CommonTools::Raycast2D(Camera::Main(), dropLayers, position);
}

void DraggableObject::ResetPosition() {
  if (dragged_) dragged_->SetLocalPosition(startLocalPosition_);
}

}  // namespace tl
