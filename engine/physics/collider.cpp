/*
 * Keeps enabled colliders in the list that queries walk, and finds where a ray enters a box by
 * narrowing the stretch of the ray that lies between each pair of opposite faces.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(Collider, Behaviour);
REGISTER_TYPE(BoxCollider, Collider);

void Collider::OnEnable() { ActiveList<Collider>::Add(this); }

void Collider::OnDisable() { ActiveList<Collider>::Remove(this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // Turned into the box's axes but not scaled, so that a box flattened to nothing is still hit.
  const Quaternion toBox = transform->Rotation().Inverse();
  const Vector3 origin = toBox * (ray.origin - transform->TransformPoint(center));
  const Vector3 direction = toBox * ray.direction;
  const Vector3 half = Scale(size, transform->LossyScale()) / 2;

  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
    const float reach = std::abs(half.*axis);
    // A ray parallel to these faces is between them all along or never; dividing by zero here
    // could give NaN.
    if (direction.*axis == 0) {
      if (std::abs(origin.*axis) > reach) return std::nullopt;
      continue;
    }
    const float a = (-reach - origin.*axis) / direction.*axis;
    const float b = (reach - origin.*axis) / direction.*axis;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // For a box of size 2 around the origin and a ray from z = -5 along +z, the stretch is 4 to 6
  // and the result 4. From the centre it is -1 to 1, so there is none.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

}  // namespace tl
