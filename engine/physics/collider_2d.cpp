/*
 * Supplies the outlines of flat colliders in world space, with a box around them for quick
 * rejection. Each shape gives its local paths; WorldPaths places them and keeps the result until
 * the paths, the offset or the transform differ. The check is made on reading, so changing a field
 * needs no notice to the collider.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {

namespace {

bool Identical(const std::vector<Polygon>& a, const std::vector<Polygon>& b) {
  return std::ranges::equal(a, b, [](const Polygon& p, const Polygon& q) {
    // Qualified because the function being defined hides the one in tl from ordinary lookup.
    return std::ranges::equal(p, q, [](Vector2 u, Vector2 v) { return tl::Identical(u, v); });
  });
}

}  // namespace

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

const std::vector<Polygon>& Collider2D::WorldPaths() const {
  const std::vector<Polygon>& local = LocalPaths();
  const Matrix4x4& placement = transform->LocalToWorld();
  // Until made_ is set, the remembered values mean nothing and could match by chance.
  if (made_ && placement == placement_ && tl::Identical(offset, offset_) &&
      Identical(local, local_)) {
    return world_;
  }
  made_ = true;
  local_ = local;
  placement_ = placement;
  offset_ = offset;
  world_ = local;
  // Add only ever grows the box, so it has to start empty again.
  box_ = {};
  for (Polygon& path : world_) {
    // The offset is added before placing, so it turns and scales with the object: at scale 2, an
    // offset of 1 moves the shape by 2.
    for (Vector2& point : path) box_.Add(point = placement.MultiplyPoint(point + offset).XY());
  }
  return world_;
}

const Box2D& Collider2D::WorldBox() const {
  // Called to bring box_ up to date.
  WorldPaths();
  return box_;
}

void Collider2D::OnEnable() { ActiveList<Collider2D>::Add(this); }

void Collider2D::OnDisable() { ActiveList<Collider2D>::Remove(this); }

const std::vector<Polygon>& BoxCollider2D::LocalPaths() const {
  if (corners_.empty() || !Identical(size, cornersOf_)) corners_ = {BoxCorners({}, size)};
  cornersOf_ = size;
  return corners_;
}

Polygon BoxCorners(Vector2 center, Vector2 size, float degrees) {
  const Quaternion turn = Quaternion::Euler({0, 0, degrees});
  Polygon corners = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // Scaled before it is turned, or the rectangle would be skewed. With size (4, 2) and 90 degrees,
  // the first corner goes to (-2, -1) and then to (1, -2).
  for (Vector2& corner : corners) corner = center + (turn * Scale(corner, size)).XY();
  return corners;
}

}  // namespace tl
