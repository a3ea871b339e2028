#include "game/board/path_finder.h"

#include <algorithm>

#include "game/board/level_grid.h"

namespace tl {
namespace {

struct Step {
  int dx, dy;
};

/// By mark: from a cell back to the one that it was reached from.
constexpr Step kStepBack[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

Vector2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

PathFinder::PathFinder(const CellArray& cells, Order order)
    : grid(cells), marks(cells.Width(), cells.Height()), order_(order) {}

std::optional<CellPath> PathFinder::FindPath(const LevelGrid& level, int startX, int startY,
                                             int goalX, int goalY, std::vector<CellPath>& out) {
  return PathFinder(level.cells).Search(startX, startY, goalX, goalY, out);
}

std::optional<CellPath> PathFinder::Search(int startX, int startY, int goalX, int goalY,
                                           std::vector<CellPath>& out) {
  out.clear();
  if (!TryVisit(startX, startY, kFromRight)) return std::nullopt;
  marks.Set(startX, startY, kFromLeft);

  // Only the last cell of each frontier competes, and (0, 0) stands for "none yet".
  const Vector2 goal = Point(goalX, goalY);
  Vector2 nearest;
  std::optional<CellPath> frontier = CellPath{Point(startX, startY)};
  while ((frontier = Expand(*frontier, goalX, goalY))) {
    if (frontier->empty()) {
      out.push_back(GetPath(startX, startY, Mathf::ToInt(nearest.x), Mathf::ToInt(nearest.y)));
      return std::nullopt;
    }
    const Vector2 candidate = frontier->back();
    if (nearest == Vector2::kZero || Distance(candidate, goal) <= Distance(nearest, goal)) {
      nearest = candidate;
    }
  }
  return out.emplace_back(GetPath(startX, startY, goalX, goalY));
}

bool PathFinder::TryVisit(int x, int y, Mark mark) {
  onVisit(x, y, mark);
  if (!grid.Contains(x, y) || marks.At(x, y) != kUnvisited || grid.At(x, y) != 0) return false;
  marks.Set(x, y, mark);
  return true;
}

std::optional<CellPath> PathFinder::Expand(const CellPath& frontier, int goalX, int goalY) {
  CellPath next;
  for (const Vector2 cell : frontier) {
    for (const Mark mark : order_) {
      const int x = Mathf::ToInt(cell.x) - kStepBack[mark].dx;
      const int y = Mathf::ToInt(cell.y) - kStepBack[mark].dy;
      if (!TryVisit(x, y, mark)) continue;
      if (x == goalX && y == goalY) return std::nullopt;
      next.push_back(Point(x, y));
    }
  }
  return next;
}

CellPath PathFinder::BuildPath(const CellArray& visited, int startX, int startY, int endX,
                               int endY) {
  CellPath path = {Point(endX, endY)};
  for (int x = endX, y = endY; x != startX || y != startY;) {
    const int mark = visited.At(x, y);
    if (mark < kFromAbove || mark > kFromRight) break;
    x += kStepBack[mark].dx;
    y += kStepBack[mark].dy;
    path.push_back(Point(x, y));
  }
  std::ranges::reverse(path);
  return path;
}

CellPath PathFinder::GetPath(int startX, int startY, int endX, int endY) const {
  return BuildPath(marks, startX, startY, endX, endY);
}

}  // namespace tl
