#pragma once

#include <vector>

#include "engine/core/debug.h"
#include "engine/core/event.h"
#include "framework/behaviour/ruvo_behaviour.h"
#include "framework/tools/grid_point.h"
#include "game/cards/block.h"

namespace tl {

/// All of `GridComponent` that does not depend on what its cells hold: it lays copies of a template
/// out in a rectangle, and converts between cells and positions. Row 0 is the top row.
class GridComponentBase : public RuvoBehaviour {
 public:
  enum Direction { kLeft = 1, kRight, kAbove, kBelow };

  Event<> Built;

  int columns = 1, rows = 1;
  Vector2 cellSize{1, 1};
  Vector2 spacing{0.1f, 0.1f};
  Ref<GameObject> cellTemplate;
  bool buildOnStart = true;
  bool rebuildRequested = false;  // served in the next frame

  /// Destroys every child first, also those put there by hand.
  void Build();
  virtual void SetCell(const Ref<GameObject>& object, int x, int y) = 0;
  void SetCell(const Ref<GameObject>& object, GridPoint cell) {
    SetCell(object, cell.X(), cell.Y());
  }

  Vector3 CellToLocal(int x, int y, bool clamp = true) const;
  Vector3 CellToLocal(GridPoint cell, bool clamp = true) const {
    return CellToLocal(cell.X(), cell.Y(), clamp);
  }
  /// World positions take no account of the grid's rotation and scale.
  Vector3 CellToWorld(int x, int y, bool clamp = true) const;
  Vector3 CellToWorld(GridPoint cell, bool clamp = true) const {
    return CellToWorld(cell.X(), cell.Y(), clamp);
  }
  GridPoint WorldToCell(Vector3 position, bool clamp = true) const;
  void PlaceAt(int x, int y, const Ref<Transform>& object) const {
    object->SetLocalPosition(CellToLocal(x, y));
  }
  void PlaceAt(GridPoint cell, const Ref<Transform>& object) const {
    PlaceAt(cell.X(), cell.Y(), object);
  }
  GridPoint ClampCell(int x, int y) const;
  GridPoint ClampCell(GridPoint cell) const { return ClampCell(cell.X(), cell.Y()); }
  bool IsOutside(int x, int y) const { return x < 0 || x >= columns || y < 0 || y >= rows; }

  /// These may lie outside the grid.
  static GridPoint Left(int x, int y) { return Point(x - 1, y); }
  static GridPoint Right(int x, int y) { return Point(x + 1, y); }
  static GridPoint Above(int x, int y) { return Point(x, y - 1); }
  static GridPoint Below(int x, int y) { return Point(x, y + 1); }
  /// (0, 0) for a number that is no `Direction`.
  static GridPoint Neighbour(int x, int y, int direction);

  GridPoint RowFirst(int y) const { return Point(0, y); }
  GridPoint RowLast(int y) const { return Point(columns - 1, y); }
  GridPoint ColumnFirst(int x) const { return Point(x, 0); }
  GridPoint ColumnLast(int x) const { return Point(x, rows - 1); }

  static void Describe(Type<GridComponentBase>& type);

 protected:
  void Start() override;
  void Update() override;

  virtual void CreateCell(int x, int y);
  virtual void BeforeBuild() {}
  virtual void AfterBuild() {}
  virtual void OnCellCreated(const Ref<GameObject>& /*object*/, int /*x*/, int /*y*/) {}

 private:
  static GridPoint Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

  /// Makes an empty slot for every cell.
  virtual void ResetCells() = 0;
};

/// A rectangle of copies of a template, which keeps the component `T` of each.
template <class T>
class GridComponent : public GridComponentBase {
 public:
  std::vector<std::vector<Ref<T>>> cells;  // by column, then by row

  /// Throws outside the grid that was last built.
  void SetCell(const Ref<GameObject>& object, int x, int y) override {
    if (!object) return;
    if (const Ref<T> cell = object->GetComponent<T>()) {
      cells.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(y)) = cell;
    } else {
      Debug::LogError("the grid's cell component is missing from {}", object->Path());
    }
  }
  using GridComponentBase::SetCell;

  /// None outside the grid, and where nothing has been built yet.
  Ref<T> GetCell(int x, int y) const {
    if (IsOutside(x, y) || x >= std::ssize(cells) || y >= std::ssize(cells[x])) return nullptr;
    return cells[x][y];
  }
  Ref<T> GetCell(GridPoint cell) const { return GetCell(cell.X(), cell.Y()); }

 private:
  void ResetCells() override { cells.assign(columns, std::vector<Ref<T>>(rows)); }
};

class GridComponentOfCells : public GridComponent<Block> {};

}  // namespace tl
