/*
 * Stores each placement relative to the parent and derives world values from it on demand. Setters
 * for world values convert to local ones and go through the local setters, which mark the cached
 * matrix stale here and in all descendants. `LocalToWorld` rebuilds a stale matrix when it is next
 * asked for. Changes of parent go through `World`, which keeps both sides of the hierarchy in
 * agreement.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/scene/world.h"

namespace tl {

REGISTER_TYPE(Transform, Component);

namespace {

/// `value / divisor`, with `fallback` on each axis where the divisor is 0.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback) {
  return {divisor.x != 0 ? value.x / divisor.x : fallback.x,
          divisor.y != 0 ? value.y / divisor.y : fallback.y,
          divisor.z != 0 ? value.z / divisor.z : fallback.z};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
  if (!Identical(std::exchange(position_, position), position)) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // An equal rotation returns early, which also keeps the angles as they were given.
  if (rotation == rotation_) return;
  rotation_ = rotation;
  angles_ = rotation.EulerAngles();
  Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  angles_ = WrapEuler(degrees);
  rotation_ = Quaternion::Euler(angles_);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (!Identical(std::exchange(scale_, scale), scale)) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
  // The local setter is virtual, so a `RectTransform` also updates its anchored position here.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
  // When the parents add no rotation, the stored angles are returned as given, not recomputed from
  // the quaternion.
  return Rotation() == rotation_ ? angles_ : Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
  if (parent_ && parent_->Rotation() != Quaternion{})
    return SetRotation(Quaternion::Euler(degrees));
  SetLocalEulerAngles(degrees);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Scale(parent_->LossyScale(), scale_) : scale_;
}

void Transform::Rotate(Vector3 axis, float degrees) {
  SetLocalRotation(rotation_ * Quaternion::AngleAxis(degrees, axis));
}

const Matrix4x4& Transform::LocalToWorld() const {
  if (stale_) {
    const Matrix4x4 local = Matrix4x4::TRS(position_, rotation_, scale_);
    // Asking the parent refreshes it first, so a transform that is up to date never has a stale
    // ancestor. `Invalidate` relies on this.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    stale_ = false;
  }
  return localToWorld_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order, the reverse of how they were applied. For
  // an unrotated root at (1, 0, 0) with scale 2, the world point (5, 0, 0) gives (2, 0, 0).
  return Divide(rotation_.Inverse() * (inParent - position_), scale_, Vector3::kZero);
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
  if (parent.Get() == parent_) return;
  // `IsChildOf` counts the transform itself, so it cannot become its own parent either.
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument(gameObject->Path() + " cannot become its own descendant");
  }
  // Read before `Link`, after which the same calls would answer for the new parent.
  const Vector3 position = worldPositionStays ? Position() : position_;
  const Quaternion rotation = worldPositionStays ? Rotation() : rotation_;
  const Vector3 scale = LossyScale();

  World::Get().Link(*this, parent.Get(), *gameObject->GetScene());
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent of 2 becomes 3. On an axis where the parent's scale is 0,
    // the local scale is left alone.
    SetLocalScale(parent ? Divide(scale, parent->LossyScale(), scale_) : scale);
  }
  // Comes last, so that callbacks see the object in its final place.
  World::Get().RefreshActivity(*gameObject);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (Transform* child : children_) {
    // Only the first child with a matching name is followed; a later one of the same name is not
    // tried.
    if (child->gameObject->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  const auto& siblings = World::SiblingsOf(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = World::SiblingsOf(*this);
  std::erase(siblings, this);
  // The transform is already out of the list, so the upper bound is the number of the others: with
  // 3 siblings, index 9 becomes 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::CopyPlacement(const Transform& original) {
  position_ = original.position_;
  rotation_ = original.rotation_;
  angles_ = original.angles_;
  scale_ = original.scale_;
  Invalidate();
}

void Transform::NotifyChildren() {
  for (Transform* child : children_) child->OnParentChanged();
}

void Transform::Invalidate() {
  // A stale transform has only stale descendants, so the walk can stop here, and repeated changes
  // between two reads cost little.
  if (std::exchange(stale_, true)) return;
  for (Transform* child : children_) child->Invalidate();
}

}  // namespace tl
