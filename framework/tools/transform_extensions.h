#pragma once

#include "engine/scene/transform.h"

/// A transform's placement, one axis at a time.
namespace tl::TransformExtensions {

using Target = const Ref<Transform>&;

constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

inline float GetPositionX(Target t) { return t->Position().x; }
inline float GetPositionY(Target t) { return t->Position().y; }
inline float GetPositionZ(Target t) { return t->Position().z; }
inline void SetPositionX(Target t, float x) { t->SetPosition(WithX(t->Position(), x)); }
inline void SetPositionY(Target t, float y) { t->SetPosition(WithY(t->Position(), y)); }
inline void SetPositionZ(Target t, float z) { t->SetPosition(WithZ(t->Position(), z)); }

inline float GetLocalPositionX(Target t) { return t->LocalPosition().x; }
inline float GetLocalPositionY(Target t) { return t->LocalPosition().y; }
inline float GetLocalPositionZ(Target t) { return t->LocalPosition().z; }
inline void SetLocalPositionX(Target t, float x) {
  t->SetLocalPosition(WithX(t->LocalPosition(), x));
}
inline void SetLocalPositionY(Target t, float y) {
  t->SetLocalPosition(WithY(t->LocalPosition(), y));
}
inline void SetLocalPositionZ(Target t, float z) {
  t->SetLocalPosition(WithZ(t->LocalPosition(), z));
}

inline void SetLocalEulerX(Target t, float x) {
  t->SetLocalEulerAngles(WithX(t->LocalEulerAngles(), x));
}
inline void SetLocalEulerY(Target t, float y) {
  t->SetLocalEulerAngles(WithY(t->LocalEulerAngles(), y));
}
inline void SetLocalEulerZ(Target t, float z) {
  t->SetLocalEulerAngles(WithZ(t->LocalEulerAngles(), z));
}

inline void SetLocalScaleX(Target t, float x) { t->SetLocalScale(WithX(t->LocalScale(), x)); }
inline void SetLocalScaleY(Target t, float y) { t->SetLocalScale(WithY(t->LocalScale(), y)); }
inline void SetLocalScaleZ(Target t, float z) { t->SetLocalScale(WithZ(t->LocalScale(), z)); }

/// The world or the local position, as a setting chooses.
inline Vector3 GetPosition(Target t, bool world) {
  return world ? t->Position() : t->LocalPosition();
}
inline void SetPosition(Target t, Vector3 position, bool world) {
  world ? t->SetPosition(position) : t->SetLocalPosition(position);
}

}  // namespace tl::TransformExtensions
