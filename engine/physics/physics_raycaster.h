#pragma once

#include "engine/input/base_raycaster.h"
#include "engine/scene/layers.h"

namespace tl {

/// On a camera, lets the pointer hit the solid colliders that it sees.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  int eventMask = Layers::kEverything;

  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;

  static void Describe(Type<PhysicsRaycaster>& type);

 protected:
  /// The objects along the ray, nearest first.
  virtual std::vector<Ref<GameObject>> ObjectsOn(const Ray& ray, int layerMask) const;
};

/// The same for flat colliders.
class Physics2DRaycaster : public PhysicsRaycaster {
 protected:
  std::vector<Ref<GameObject>> ObjectsOn(const Ray& ray, int layerMask) const override;
};

}  // namespace tl
