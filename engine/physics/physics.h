#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/layers.h"

// Queries on the enabled colliders whose layer is in a mask. Hits come nearest first; in the plane,
// equal distances go by depth, the one nearest the viewer first.

namespace tl {

/// False when nothing was hit.
template <class C>
struct Hit {
  Ref<C> collider;
  float distance = 0;

  explicit operator bool() const { return bool{collider}; }
};
using RaycastHit = Hit<Collider>;
using RaycastHit2D = Hit<Collider2D>;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kUnlimited,
                                   int layerMask = Layers::kEverything);
RaycastHit Raycast(const Ray& ray, float distance = kUnlimited,
                   int layerMask = Layers::kEverything);

}  // namespace Physics

/// What the cast starts in is hit at distance 0; with no direction, nothing else is.
namespace Physics2D {

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                     int layerMask = Layers::kEverything);
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                     int layerMask = Layers::kEverything);
std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float degrees, Vector2 direction,
                                     float distance = kUnlimited,
                                     int layerMask = Layers::kEverything);

}  // namespace Physics2D
}  // namespace tl
