#include "engine/physics/collider_2d.h"

#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(Collider2D, Behaviour);
REGISTER_TYPE(BoxCollider2D, Collider2D);
REGISTER_TYPE(PolygonCollider2D, Collider2D);

void Collider2D::Describe(Type<Collider2D>& type) {
  type.Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
  type.Field("size", &BoxCollider2D::size);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
  type.Field("paths", &PolygonCollider2D::paths);
}

std::vector<Polygon> Collider2D::WorldPaths() const {
  std::vector<Polygon> paths = LocalPaths();
  for (Polygon& path : paths) {
    for (Vector2& point : path) point = transform->TransformPoint(point + offset).XY();
  }
  return paths;
}

void Collider2D::OnEnable() { ActiveList<Collider2D>::Add(this); }

void Collider2D::OnDisable() { ActiveList<Collider2D>::Remove(this); }

std::vector<Polygon> BoxCollider2D::LocalPaths() const { return {BoxCorners({}, size)}; }

Polygon BoxCorners(Vector2 center, Vector2 size, float degrees) {
  const Quaternion turn = Quaternion::Euler({0, 0, degrees});
  Polygon corners = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (Vector2& corner : corners) corner = center + (turn * Scale(corner, size)).XY();
  return corners;
}

}  // namespace tl
