#include "game/cards/paper_shape.h"

#include <algorithm>

namespace tl {
namespace {

constexpr float kHalf = 0.5f;
constexpr int kArcSteps = 5;

bool Has(const std::vector<Vector2>& cells, Vector2 cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

/// From along x round to along y.
Vector2 ArcDirection(int step) {
  const float angle = Mathf::kPi / 2 * static_cast<float>(step) / kArcSteps;
  return {std::cos(angle), std::sin(angle)};
}

std::uint32_t AddVertex(Mesh& mesh, Vector2 position, float alpha) {
  mesh.vertices.push_back({position, position, Color32::From(Color::kWhite.WithAlpha(alpha))});
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

}  // namespace

PaperShape::PaperShape(const std::vector<Vector2>& cells, float inset, float cornerRadius) {
  const float edge = kHalf - inset;
  for (const Vector2 cell : cells) {
    for (const Vector2 side : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
      // Worked out as the upper-right quarter, and mirrored by `side`.
      const bool beside = Has(cells, cell + Vector2{side.x, 0});
      const bool above = Has(cells, cell + Vector2{0, side.y});
      const bool enclosed = beside && above && Has(cells, cell + side);
      const Vector2 center = cell + Vector2{kHalf, kHalf};
      const auto place = [&](Vector2 point) { return center + Scale(point, side); };

      Quarter quarter{center,
                      place({beside ? kHalf : edge, 0}),
                      place({0, above ? kHalf : edge}),
                      {},
                      !enclosed};
      const auto add = [&](Vector2 point, Vector2 normal) {
        quarter.edge.push_back({place(point), Scale(normal, side)});
      };
      if (enclosed) {
        add({kHalf, kHalf}, {});
      } else if (beside && above) {
        for (int step = kArcSteps; step >= 0; --step) {
          add(Vector2{kHalf, kHalf} - ArcDirection(step) * inset, ArcDirection(step));
        }
      } else if (beside) {
        add({kHalf, edge}, Vector2::kUp);
        add({0, edge}, Vector2::kUp);
      } else if (above) {
        add({edge, 0}, Vector2::kRight);
        add({edge, kHalf}, Vector2::kRight);
      } else {
        add({edge, 0}, Vector2::kRight);
        for (int step = 0; step <= kArcSteps; ++step) {
          add(Vector2::kOne * (edge - cornerRadius) + ArcDirection(step) * cornerRadius,
              ArcDirection(step));
        }
        add({0, edge}, Vector2::kUp);
      }
      quarters_.push_back(std::move(quarter));
    }
  }
}

void PaperShape::AppendInside(Mesh& mesh) const {
  for (const Quarter& quarter : quarters_) {
    const std::uint32_t hub = AddVertex(mesh, quarter.center, 1);
    AddVertex(mesh, quarter.first, 1);
    const auto fanTo = [&](Vector2 point) {
      if (point == mesh.vertices.back().position.XY()) return;
      const std::uint32_t added = AddVertex(mesh, point, 1);
      mesh.indices.insert(mesh.indices.end(), {hub, added - 1, added});
    };
    for (const EdgePoint& point : quarter.edge) fanTo(point.position);
    fanTo(quarter.last);
  }
}

void PaperShape::AppendBands(Mesh& mesh, std::span<const Ring> rings) const {
  const auto stride = static_cast<std::uint32_t>(rings.size());
  for (const Quarter& quarter : quarters_) {
    if (!quarter.cutByOutline) continue;
    for (const EdgePoint& point : quarter.edge) {
      for (const Ring& ring : rings) {
        const auto at = AddVertex(mesh, point.position + point.normal * ring.offset, ring.alpha);
        if (&point == quarter.edge.data() || &ring == rings.data()) continue;
        mesh.indices.insert(mesh.indices.end(),
                            {at, at - 1, at - stride, at - 1, at - stride, at - stride - 1});
      }
    }
  }
}

Rect BoundsOf(const std::vector<Vector2>& cells) {
  if (cells.empty()) return {};
  const auto [left, right] = std::ranges::minmax(cells, {}, &Vector2::x);
  const auto [bottom, top] = std::ranges::minmax(cells, {}, &Vector2::y);
  return Rect::FromEdges(left.x, bottom.y, right.x + 1, top.y + 1);
}

Rect LargestBlockOf(const std::vector<Vector2>& cells) {
  // A picture needs both sides long, and a caption reads better wide than tall.
  const auto room = [](const Rect& block) {
    return std::tuple(std::min(block.width, block.height), block.width * block.height, block.width);
  };
  Rect best;
  for (const Vector2 low : cells) {
    for (const Vector2 high : cells) {
      const Rect block = Rect::FromEdges(low.x, low.y, high.x + 1, high.y + 1);
      if (room(block) <= room(best)) continue;
      const auto covered = std::ranges::count_if(cells, [&](Vector2 cell) {
        return block.Contains(cell + Vector2{kHalf, kHalf});
      });
      if (covered == Mathf::RoundToInt(block.width * block.height)) best = block;
    }
  }
  return best;
}

}  // namespace tl
