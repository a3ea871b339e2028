#include "engine/ui/image_fill.h"

#include <algorithm>

namespace tl {
namespace {

/// Where a ray from the middle leaves the unit square. Turns count anticlockwise from straight
/// down.
Vector2 RimAt(float turns) {
  const float angle = turns * 2 * Mathf::kPi;
  const Vector2 ray{std::sin(angle), -std::cos(angle)};
  return (ray / std::max(std::abs(ray.x), std::abs(ray.y)) + Vector2::kOne) / 2;
}

}  // namespace

void Fill::AppendMesh(Mesh& mesh, const Rect& area, const Rect& uv) const {
  const auto vertex = [&](Vector2 at) { return Vertex{area.PointAt(at), uv.PointAt(at)}; };
  const float share = Mathf::Clamp01(amount);
  if (!(share > 0)) return;

  if (method != FillMethod::Radial360 || share == 1) {
    const Rect part = method == FillMethod::Horizontal
                          ? Rect{origin == FillOrigin::Right ? 1 - share : 0, 0, share, 1}
                          : Rect{0, origin == FillOrigin::Top ? 1 - share : 0, 1, share};
    return mesh.AddQuad(vertex(part.Min()), vertex({part.x, part.YMax()}), vertex(part.Max()),
                        vertex({part.XMax(), part.y}));
  }

  // One quad for each quarter turn: the middle, and the rim at its start, its corner and its end.
  constexpr float kQuarter = 0.25f;
  const float start = static_cast<float>(origin) * kQuarter;
  const auto rim = [&](float turns) {
    return vertex(RimAt(start + std::min(turns, share) * (clockwise ? -1.0f : 1.0f)));
  };
  for (float done = 0; done < share; done += kQuarter) {
    mesh.AddQuad(vertex({0.5f, 0.5f}), rim(done), rim(done + kQuarter / 2), rim(done + kQuarter));
  }
}

}  // namespace tl
