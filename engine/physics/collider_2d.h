#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace tl {

using Polygon = std::vector<Vector2>;

/// A shape in the plane that queries and the pointer can hit. Nothing is simulated.
class Collider2D : public Behaviour {
 public:
  Vector2 offset;
  /// Queries find triggers like any other collider; the flag is for whoever asks.
  bool isTrigger = false;

  /// The shape is the union of these.
  std::vector<Polygon> WorldPaths() const;

  static void Describe(Type<Collider2D>& type);

 protected:
  virtual std::vector<Polygon> LocalPaths() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size = Vector2::kOne;

  static void Describe(Type<BoxCollider2D>& type);

 protected:
  std::vector<Polygon> LocalPaths() const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Polygon> paths;

  static void Describe(Type<PolygonCollider2D>& type);

 protected:
  std::vector<Polygon> LocalPaths() const override { return paths; }
};

/// The corners of a rectangle, turned counter-clockwise about its centre.
Polygon BoxCorners(Vector2 center, Vector2 size, float degrees = 0);

}  // namespace tl
