/*
 * Turns a set of cells into triangles for paper with rounded corners. The constructor cuts the set
 * into blocks and has QuarterOf work out four quarters for each, with a fan for the inside and a
 * stretch of outline. The two Append methods only read those quarters and add to whatever the mesh
 * already holds. Two free functions measure cells without building a shape. Cells are matched by
 * exact coordinates, so neighbours must lie exactly 1 apart.
 */
#include "game/cards/paper_shape.h"

#include <algorithm>

namespace tl {
namespace {

constexpr Vector2 kHalfCell{0.5f, 0.5f};
constexpr float kInnerCornerReach = 0.3f;  // beyond any inset, and within half a cell
constexpr int kArcSteps = 5;

bool Has(const std::vector<Vector2>& cells, Vector2 cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

/// The lines across one axis on which the outline turns, in order.
std::vector<float> CutsAlong(const std::vector<Vector2>& cells, Vector2 axis) {
  std::vector<float> cuts;
  for (const Vector2 cell : cells) {
    // A side without a neighbour is part of the outline. For cells (0,0), (1,0) and (0,1) along x
    // this collects 0, 2, 0 and 1, which end up as 0, 1, 2.
    if (!Has(cells, cell - axis)) cuts.push_back(Dot(cell, axis));
    if (!Has(cells, cell + axis)) cuts.push_back(Dot(cell, axis) + 1);
  }
  std::ranges::sort(cuts);
  // `unique` drops only equal neighbours, hence the sort before it.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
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

PaperShape::PaperShape(const std::vector<Vector2>& cells, float inset, float cornerRadius)
    : inset_(inset), cornerRadius_(cornerRadius) {
  const std::vector<float> xs = CutsAlong(cells, Vector2::kRight);
  const std::vector<float> ys = CutsAlong(cells, Vector2::kUp);
  // Starting at 1 pairs each line with the one before it, and with no cells there are no lines and
  // the loop does not run.
  for (std::size_t row = 1; row < ys.size(); ++row) {
    for (std::size_t column = 1; column < xs.size(); ++column) {
      const Rect block = Rect::FromEdges(xs[column - 1], ys[row - 1], xs[column], ys[row]);
      // No outline crosses the inside of a block, so its lower-left cell speaks for all of it.
      if (!Has(cells, block.Min())) continue;
      for (const Vector2 side : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
        quarters_.push_back(QuarterOf(block, side, cells));
      }
    }
  }
}

PaperShape::Quarter PaperShape::QuarterOf(const Rect& block, Vector2 side,
                                          const std::vector<Vector2>& cells) const {
  // Worked out as the upper-right quarter, and mirrored by `side`.
  const auto place = [&](Vector2 point) { return block.Center() + Scale(point, side); };
  const Vector2 corner = block.Size() / 2, edge = corner - Vector2::kOne * inset_;
  // The cell in this quarter's corner of the block. For a block from (0,0) to (2,1) and the side
  // (-1,1), `place` gives (0.5,0.5), and so the cell (0,0).
  const Vector2 cornerCell = place(corner - kHalfCell) - kHalfCell;
  const bool beside = Has(cells, cornerCell + Vector2{side.x, 0});
  const bool above = Has(cells, cornerCell + Vector2{0, side.y});

  Quarter quarter;
  const auto fanTo = [&](Vector2 point) { quarter.fan.push_back(place(point)); };
  const auto cutTo = [&](Vector2 point, Vector2 normal) {
    fanTo(point);
    quarter.edge.push_back({place(point), Scale(normal, side)});
  };
  // A fan spreads from beside the corner, so that the slivers of an arc are short.
  const auto startFan = [&](float fromCorner) {
    fanTo(corner - Vector2::kOne * fromCorner);
    fanTo({});
  };

  if (!beside && !above) {
    // An outer corner. This distance puts the hub at the centre of the arc.
    startFan(inset_ + cornerRadius_);
    cutTo({edge.x, 0}, Vector2::kRight);
    for (int step = 0; step <= kArcSteps; ++step) {
      cutTo(edge + (ArcDirection(step) - Vector2::kOne) * cornerRadius_, ArcDirection(step));
    }
    cutTo({0, edge.y}, Vector2::kUp);
    fanTo({});
    return quarter;
  }
  if (beside && above && !Has(cells, cornerCell + side)) {
    startFan(kInnerCornerReach);
    fanTo({corner.x, 0});
    // An inner corner: the arc bends round the block's corner itself, with the inset as its
    // radius. Its steps run backward so that the points go on from the right side to the top, as
    // in the other cases. Its ends lie one inset from the cell lines, where the straight edges of
    // the neighbouring quarters arrive with the same normals.
    for (int step = kArcSteps; step >= 0; --step) {
      cutTo(corner - ArcDirection(step) * inset_, ArcDirection(step));
    }
    fanTo({0, corner.y});
    fanTo({});
    return quarter;
  }

  fanTo({});
  if (!beside) {
    cutTo({edge.x, 0}, Vector2::kRight);
    cutTo({edge.x, corner.y}, Vector2::kRight);
    fanTo({0, corner.y});
  } else if (!above) {
    fanTo({corner.x, 0});
    cutTo({corner.x, edge.y}, Vector2::kUp);
    cutTo({0, edge.y}, Vector2::kUp);
  } else {
    // Paper goes on past both sides, so the quarter is a plain rectangle with no outline.
    for (const Vector2 point : {{corner.x, 0}, corner, {0, corner.y}}) fanTo(point);
  }
  return quarter;
}

void PaperShape::AppendInside(Mesh& mesh) const {
  for (const Quarter& quarter : quarters_) {
    const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2 point : quarter.fan) {
      const std::uint32_t added = AddVertex(mesh, point, 1);
      // The hub and the first point make no triangle yet; each later point closes one with the hub
      // and the point before it. Four points give two triangles.
      if (added > hub + 1) mesh.indices.insert(mesh.indices.end(), {hub, added - 1, added});
    }
  }
}

void PaperShape::AppendBands(Mesh& mesh, std::span<const Ring> rings) const {
  const auto stride = static_cast<std::uint32_t>(rings.size());
  for (const Quarter& quarter : quarters_) {
    for (const EdgePoint& point : quarter.edge) {
      for (const Ring& ring : rings) {
        const auto at = AddVertex(mesh, point.position + point.normal * ring.offset, ring.alpha);
        // The first point has no predecessor to join, and the first ring has no ring inside it.
        // Their vertices are still added, since later ones count back to them. With four rings,
        // vertex 5 is joined to 4, 1 and 0. Strips do not run on from one quarter to the next.
        if (&point == quarter.edge.data() || &ring == rings.data()) continue;
        mesh.indices.insert(mesh.indices.end(),
                            {at, at - 1, at - stride, at - 1, at - stride, at - stride - 1});
      }
    }
  }
}

Rect BoundsOf(const std::vector<Vector2>& cells) {
  // `minmax` must not be given an empty range.
  if (cells.empty()) return {};
  const auto [left, right] = std::ranges::minmax(cells, {}, &Vector2::x);
  const auto [bottom, top] = std::ranges::minmax(cells, {}, &Vector2::y);
  return Rect::FromEdges(left.x, bottom.y, right.x + 1, top.y + 1);
}

Rect LargestBlockOf(const std::vector<Vector2>& cells) {
  // A picture needs both sides long, and a caption reads better wide than tall.
  const auto room = [](const Rect& block) {
    // Compared in order: the shorter side, the area, the width. A block of 2 by 2 beats one of 1
    // by 5, and 3 by 2 beats 2 by 3 by its width alone.
    return std::tuple(std::min(block.width, block.height), block.width * block.height, block.width);
  };
  Rect best;
  for (const Vector2 low : cells) {
    for (const Vector2 high : cells) {
      // Each pair is tried as lower-left and upper-right cell. A cell paired with itself gives a
      // block of 1 by 1, so any set but an empty one has a result.
      const Rect block = Rect::FromEdges(low.x, low.y, high.x + 1, high.y + 1);
      if (room(block) <= room(best)) continue;
      const auto covered = std::ranges::count_if(
          cells, [&](Vector2 cell) { return block.Contains(cell + kHalfCell); });
      // A block is full when it holds as many cell centres as its area, which requires that no
      // cell is listed twice. Cells (0,0), (0,1) and (1,1) fill 3 of the 4 places in their 2 by 2
      // block, so it is passed over.
      if (covered == Mathf::RoundToInt(block.width * block.height)) best = block;
    }
  }
  return best;
}

}  // namespace tl
