/*
 * Drags pieces as a small state machine that `FollowMouse` advances: press, follow, drop. A press
 * moves the piece's cells from `main` to `floating` and a drop moves them back, so during a drag
 * `main` holds just what can stand in the way. `held` tells which state applies, and `solved`
 * stops the dragging until the next `SetBoard`. `SetBoard` has to come before `CreatePiece`, which
 * takes its cells from `main`.
 */
#include "game/editor/drag_board.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/tools/object_tools.h"
#include "game/cards/block.h"
#include "game/cards/cut_paper.h"
#include "game/editor/board_area.h"
#include "game/editor/editor_path_finder.h"

namespace tl {

Color32 DragBoard::ColorForId(int id) {
  // Wide enough that no id overflows the products; the casts then wrap to a byte. Id 1 gives (254,
  // 169, 2), id 2 gives (85, 76, 137).
  const std::int64_t n = id;
  return {static_cast<std::uint8_t>(n * 86 + (n * 86 + 168) / 255 - 88),
          static_cast<std::uint8_t>((n * 162 + 7) / 255 - n * 94 + 7),
          static_cast<std::uint8_t>((n * 135 - 133) % 255), 255};
}

void DragBoard::PrintMapTopDown() const {
  Debug::Write(LogLevel::Info, main.ToString(EditorGrid::RowOrder::TopDown));
}

void DragBoard::SetBoard(const CellArray& cells) {
  for (const Ref<BoardArea>& piece : std::exchange(created_, {})) Destroy(piece->gameObject);
  main = EditorGrid(cells);
  floating = EditorGrid(cells.Width(), cells.Height());
  held = nullptr;
  solved = false;

  std::vector<int> values = cells.Values();
  // Marks each obstacle with 1, whatever its negative value, so that one lookup finds them all:
  // -2, 0, 3 become 1, 0, 0.
  for (int& value : values) value = value < 0;
  obstacles->cut.cells = CellArray(cells.Width(), cells.Height(), std::move(values)).CellsOf(1);
}

Ref<BoardArea> DragBoard::CreatePiece(int id, const Ref<Transform>& parent) {
  const auto piece =
      HelperUtils::CreateChild("Piece " + std::to_string(id), parent)->AddComponent<BoardArea>();
  created_.push_back(piece);
  piece->transform->SetLocalPosition({0, 0, -1});
  piece->cardId = id;
  piece->colour = ColorForId(id).ToColor();
  for (const Vector2 cell : main.cells.CellsOf(id)) {
    const Ref<Block> block = piece->blocks.emplace_back(Instantiate(blockPrefab, piece->transform));
    block->SetCell(cell.x, cell.y);
    block->look->GetComponent<CutPaper>()->color = piece->colour;
  }
  return piece;
}

void DragBoard::FollowMouse() {
  if (solved) return;
  if (!held) {
    if (Input::GetMouseButtonDown(0)) Pick(Pointer());
  } else if (Input::GetMouseButton(0)) {
    StepToward(Pointer());
  } else {
    Drop();
  }
}

Vector2 DragBoard::Pointer() const {
  return camera->ScreenToWorldPoint(Input::MousePosition()).XY();
}

void DragBoard::Pick(Vector2 point) {
  // Rounded down, so that a press just left of or below the board is outside it.
  const Cell cell = {Mathf::FloorToInt(point.x), Mathf::FloorToInt(point.y)};
  if (!main.cells.Contains(cell.x, cell.y)) return;
  const int id = main.Get(cell.x, cell.y);
  Debug::Log("pressed {} at ({}, {})", id, cell.x, cell.y);
  if (id <= 0) return;

  // Set before the cells move, because `MoveHeldCells` reads the id from it.
  held = PieceOf(id);
  pressPoint_ = point;
  current_ = cell;
  stepAlongX_ = true;
  MoveHeldCells(main, floating);
}

/// The axes take turns, so that a piece that is stopped on one still slides along the other.
void DragBoard::StepToward(Vector2 point) {
  // A step is due after a full cell of dragging: pressed at 2.7 and now at 4.6, the drag counts 1,
  // so the goal is cell 3, not 4.
  const Cell start = Truncate(pressPoint_), dragged = Truncate(point - pressPoint_);
  const bool alongX = std::exchange(stepAlongX_, !stepAlongX_);
  // At most one cell per call, so a fast pointer is caught up with over several calls and no
  // blocked cell is jumped.
  const int dx = alongX ? std::clamp(start.x + dragged.x - current_.x, -1, 1) : 0;
  const int dy = alongX ? 0 : std::clamp(start.y + dragged.y - current_.y, -1, 1);
  if ((dx == 0 && dy == 0) || !CanShift(dx, dy)) return;

  current_ = {current_.x + dx, current_.y + dy};
  floating.Shift(dx, dy);
  held->Move(dx, dy);
  OnStep(current_.x, current_.y);
}

bool DragBoard::CanShift(int dx, int dy) const {
  // The piece's own cells are out of `main`, so it cannot block itself. Cells off the board count
  // as blocked, which keeps `Shift` from losing any.
  return std::ranges::none_of(floating.cells.CellsOf(held->cardId), [&](Vector2 corner) {
    const Cell cell = Truncate(corner);
    return main.IsBlocked(cell.x + dx, cell.y + dy);
  });
}

void DragBoard::Drop() {
  // The cells go back first: this needs `held`, and the search must see the piece where it was
  // dropped.
  MoveHeldCells(floating, main);
  Debug::Log("dropped {} at ({}, {})", held->cardId, current_.x, current_.y);
  held = nullptr;

  // Both ends of the path lie in the middle row, which is row 4 for a height of 9.
  const int row = main.Height() / 2;
  std::optional<CellPath> path = EditorPathFinder::FindPath(main, 0, row, main.Width() - 1, row);
  PrintMapTopDown();
  solved = path.has_value();
  if (solved) OnSolved(std::move(*path));
}

void DragBoard::MoveHeldCells(EditorGrid& from, EditorGrid& to) const {
  for (const Vector2 corner : from.cells.CellsOf(held->cardId)) {
    const Cell cell = Truncate(corner);
    from.Set(cell.x, cell.y, 0);
    to.Set(cell.x, cell.y, held->cardId);
  }
}

}  // namespace tl
