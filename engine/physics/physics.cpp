/*
 * Answers ray and box casts by measuring every enabled collider in the mask and sorting the hits.
 * The solid queries ask each collider for its own distance, while the flat ones sweep a polygon,
 * of a single corner for a ray, against the collider's world paths. Throughout, kUnlimited as a
 * distance means a miss, and CollectHits drops it.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/active_list.h"

namespace tl {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

template <class Visit>
void ForEachEdge(const Polygon& polygon, Visit visit) {
  // The last corner joins the first. A single point gives one edge of no length, so visitors still
  // see it once.
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    visit(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
}

/// Half-open, so that a point on the border of two neighbours is in exactly one.
bool Contains(const Polygon& polygon, Vector2 point) {
  bool inside = false;
  ForEachEdge(polygon, [&](Vector2 a, Vector2 b) {
    // Only edges that span the point's height count, and each one to its right flips the answer.
    // This also skips level edges, for which the division below would be by zero.
    if ((point.y < a.y) == (point.y < b.y)) return;
    inside ^= point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
  });
  return inside;
}

/// In lengths of `step`; unlimited when the point never meets the outline.
float StepsToOutline(Vector2 point, Vector2 step, const Polygon& polygon) {
  float nearest = kUnlimited;
  ForEachEdge(polygon, [&](Vector2 a, Vector2 b) {
    // Solves point + steps * step = a + along * (b - a). From (0, 0) with step (1, 0), the edge
    // from (3, -1) to (3, 1) gives facing 2, steps 6 / 2 = 3 and along 1 / 2.
    const float facing = Cross(step, b - a);
    // Parallel edges never give an answer; an outline met end-on is found through the neighbouring
    // edges, whose ends count.
    if (facing == 0) return;
    const float steps = Cross(a - point, b - a) / facing;
    const float along = Cross(a - point, step) / facing;
    if (steps >= 0 && along >= 0 && along <= 1) nearest = std::min(nearest, steps);
  });
  return nearest;
}

/// How far `mover`, which may be a single point, goes before it touches `obstacle`.
float Sweep(const Polygon& mover, Vector2 direction, const Polygon& obstacle) {
  float nearest = kUnlimited;
  // A corner inside the obstacle, or an edge that reaches its outline within its own length, means
  // that the two already overlap.
  ForEachEdge(mover, [&](Vector2 corner, Vector2 next) {
    const bool overlaps =
        Contains(obstacle, corner) || StepsToOutline(corner, next - corner, obstacle) <= 1;
    nearest = std::min(nearest, overlaps ? 0 : StepsToOutline(corner, direction, obstacle));
  });
  // The obstacle's corners are sent the opposite way, since a wide mover can meet a narrow tip
  // with the middle of an edge, where no corner of its own would touch.
  for (const Vector2 corner : obstacle) {
    nearest =
        std::min(nearest, Contains(mover, corner) ? 0 : StepsToOutline(corner, -direction, mover));
  }
  return nearest;
}

template <class C, class Measure>
std::vector<Hit<C>> CollectHits(float limit, int layerMask, Measure measure) {
  std::vector<Hit<C>> hits;
  for (C* collider : ActiveList<C>::All()) {
    if (!Layers::MaskHas(layerMask, collider->gameObject->layer)) continue;
    const float distance = measure(*collider);
    // The first test is needed because a miss would pass the second when the limit is infinite
    // too.
    if (distance != kUnlimited && distance <= limit) hits.push_back({collider, distance});
  }
  std::ranges::stable_sort(hits, {}, [](const Hit<C>& hit) {
    return std::pair(hit.distance, hit.collider->transform->Position().z);
  });
  return hits;
}

std::vector<RaycastHit2D> Cast(const Polygon& mover, Vector2 direction, float limit, int mask) {
  // With unit length, the steps measured by Sweep are world units and can be compared with the
  // limit.
  const Vector2 way = Normalized(direction);
  const bool bounded = std::isfinite(limit);
  Box2D reach;  // all that the mover passes over, when it stops within a limit
  for (const Vector2 corner : mover) {
    reach.Add(corner);
    // An infinite limit is left out, since multiplying it by a zero component would give NaN.
    if (bounded) reach.Add(corner + way * limit);
  }
  return CollectHits<Collider2D>(limit, mask, [&](const Collider2D& collider) {
    if (bounded && !reach.Overlaps(collider.WorldBox())) return kUnlimited;
    float nearest = kUnlimited;
    for (const Polygon& path : collider.WorldPaths()) {
      nearest = std::min(nearest, Sweep(mover, way, path));
    }
    return nearest;
  });
}

template <class C>
Hit<C> First(const std::vector<Hit<C>>& hits) {
  return hits.empty() ? Hit<C>{} : hits.front();
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, int layerMask) {
  return CollectHits<Collider>(distance, layerMask, [&](const Collider& collider) {
    return collider.Intersect(ray).value_or(kUnlimited);
  });
}

RaycastHit Physics::Raycast(const Ray& ray, float distance, int layerMask) {
  return First(RaycastAll(ray, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  return Cast({origin}, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return First(RaycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float degrees,
                                                Vector2 direction, float distance, int layerMask) {
  return Cast(BoxCorners(origin, size, degrees), direction, distance, layerMask);
}

}  // namespace tl
