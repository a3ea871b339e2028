#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace tl {

/// A solid that rays and the pointer can hit. Nothing is simulated.
class Collider : public Behaviour {
 public:
  /// How far along the ray it is entered. None from inside.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::kOne;

  std::optional<float> Intersect(const Ray& ray) const override;

  static void Describe(Type<BoxCollider>& type);
};

}  // namespace tl
