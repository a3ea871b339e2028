#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/behaviour.h"

namespace tl {

using Polygon = std::vector<Vector2>;

/// The least upright box around some points, its edges included.
struct Box2D {
  static constexpr float kFar = std::numeric_limits<float>::infinity();
  Vector2 min{kFar, kFar}, max{-kFar, -kFar};  // empty at first

  void Add(Vector2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  bool Overlaps(const Box2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
};

/// A shape in the plane that queries and the pointer can hit. Nothing is simulated.
class Collider2D : public Behaviour {
 public:
  Vector2 offset;
  /// Queries find triggers like any other collider; the flag is for whoever asks.
  bool isTrigger = false;

  /// The shape is the union of these. They are kept until the shape or its placement changes.
  const std::vector<Polygon>& WorldPaths() const;
  /// Around the world paths.
  const Box2D& WorldBox() const;

  static void Describe(Type<Collider2D>& type);

 protected:
  virtual const std::vector<Polygon>& LocalPaths() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the world paths were made from.
  mutable std::vector<Polygon> local_, world_;
  mutable Box2D box_;
  mutable Matrix4x4 placement_;
  mutable Vector2 offset_;
  mutable bool made_ = false;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size = Vector2::kOne;

  static void Describe(Type<BoxCollider2D>& type);

 protected:
  const std::vector<Polygon>& LocalPaths() const override;

 private:
  mutable std::vector<Polygon> corners_;
  mutable Vector2 cornersOf_;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Polygon> paths;

  static void Describe(Type<PolygonCollider2D>& type);

 protected:
  const std::vector<Polygon>& LocalPaths() const override { return paths; }
};

/// The corners of a rectangle, turned counter-clockwise about its centre.
Polygon BoxCorners(Vector2 center, Vector2 size, float degrees = 0);

}  // namespace tl
