#pragma once

#include <optional>

#include "game/editor/editor_grid.h"

namespace tl {

/// The game's search as the editing tools run it: right, left, up, down, and every try logged.
namespace EditorPathFinder {

std::optional<CellPath> FindPath(const EditorGrid& grid, int startX, int startY, int goalX,
                                 int goalY);

}  // namespace EditorPathFinder

}  // namespace tl
