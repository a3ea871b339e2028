#pragma once

#include <vector>

#include "engine/core/matrix.h"
#include "engine/scene/component.h"

namespace tl {

/// An object's place: in the hierarchy, and in space. Euler angles read back in 0..360.
class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return position_; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return angles_; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return scale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  /// The product of the scales down to here; true unless rotated parents scale unevenly.
  Vector3 LossyScale() const;

  /// About one of the object's own axes.
  void Rotate(Vector3 axis, float degrees);

  const Matrix4x4& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  /// An axis scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  Ref<Transform> Parent() const { return parent_; }
  /// The object becomes the last child. None makes it a root of its scene.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  /// An object counts as its own child.
  bool IsChildOf(const Transform& ancestor) const;

  /// Walk a copy if the walk changes the hierarchy.
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Transform> GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  /// A descendant by the names that lead to it: "Panel/Title". Inactive ones are found too.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// Clamped to the siblings.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  /// Takes over the local placement of a transform of the same class.
  virtual void CopyPlacement(const Transform& original);

 protected:
  /// The parent, or the parent's rectangle, is not what it was.
  virtual void OnParentChanged() {}
  void NotifyChildren();

 private:
  friend class World;

  void Invalidate();

  Vector3 position_;
  Quaternion rotation_;
  Vector3 angles_;  // the same rotation, kept as it was given
  Vector3 scale_ = Vector3::kOne;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable Matrix4x4 localToWorld_;
  mutable bool stale_ = true;  // when set, it is set in every descendant too
};

}  // namespace tl
