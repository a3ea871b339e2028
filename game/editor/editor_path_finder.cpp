/*
 * Runs the game's path search on an editor grid, with its own order of directions and a log line
 * for every visit.
 */
#include "game/editor/editor_path_finder.h"

#include "engine/core/debug.h"
#include "game/board/path_finder.h"

namespace tl {

std::optional<CellPath> EditorPathFinder::FindPath(const EditorGrid& grid, int startX, int startY,
                                                   int goalX, int goalY) {
  // Each name tells where a step comes from, so `kFromLeft` is a step to the right.
  PathFinder finder(grid.cells, {PathFinder::kFromLeft, PathFinder::kFromRight,
                                 PathFinder::kFromBelow, PathFinder::kFromAbove});
  finder.onVisit = [&grid](int x, int y, int mark) {
    Debug::Log("try ({}, {}) with mark {} on {} by {}", x, y, mark, grid.Width(), grid.Height());
  };
  std::vector<CellPath> reached;
  return finder.Search(startX, startY, goalX, goalY, reached);
}

}  // namespace tl
