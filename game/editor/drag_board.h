#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "game/editor/editor_grid.h"

namespace tl {

class Block;
class BoardArea;
class Camera;
class CutPaper;
class Transform;

/// What `LevelPreview` and `MapTool` share: a board at the world's origin whose pieces follow the
/// mouse cell by cell, until a drop opens the way across.
class DragBoard {
 public:
  Ref<Block> blockPrefab;  // its `look` has a `CutPaper`, which takes the piece's colour
  Ref<CutPaper> obstacles;
  Ref<Camera> camera;

  EditorGrid main;      // all but the held piece
  EditorGrid floating;  // the held piece alone
  Ref<BoardArea> held;
  bool solved = false;

  /// Neighbouring ids get colours far apart.
  static Color32 ColorForId(int id);
  /// Logs `main` with its top row first, as in a level file.
  void PrintMapTopDown() const;

 protected:
  virtual ~DragBoard() = default;

  /// Starts over on these cells, with no pieces.
  void SetBoard(const CellArray& cells);
  Ref<BoardArea> CreatePiece(int id, const Ref<Transform>& parent);
  /// One frame of dragging.
  void FollowMouse();

  virtual Ref<BoardArea> PieceOf(int id) const = 0;
  virtual void OnStep(int /*x*/, int /*y*/) {}
  virtual void OnSolved(CellPath path) = 0;

 private:
  struct Cell {
    int x = 0, y = 0;
  };

  static Cell Truncate(Vector2 point) { return {Mathf::ToInt(point.x), Mathf::ToInt(point.y)}; }

  Vector2 Pointer() const;
  void Pick(Vector2 point);
  void StepToward(Vector2 point);
  bool CanShift(int dx, int dy) const;
  void Drop();
  void MoveHeldCells(EditorGrid& from, EditorGrid& to) const;

  std::vector<Ref<BoardArea>> created_;
  Vector2 pressPoint_;
  Cell current_;  // where the cell that was pressed is now
  bool stepAlongX_ = true;
};

}  // namespace tl
