/*
 * Builds a rectangle of template copies and converts between cells and positions. `Build` runs
 * from `Start`, from `Update` on request, or by a direct call; it clears the old children, makes
 * the cells row by row, and then raises `Built`. Subclasses hold the slots that `ResetCells` makes
 * and `SetCell` fills, and can join in through the hooks around these steps.
 */
#include "game/editor/grid_component.h"

#include <fmt/format.h>

#include "engine/core/describe.h"
#include "framework/tools/object_tools.h"

namespace tl {

REGISTER_TYPE(GridComponentBase, RuvoBehaviour);
REGISTER_TYPE(GridComponentOfCells, GridComponentBase);

void GridComponentBase::Describe(Type<GridComponentBase>& type) {
  type.Field("columns", &GridComponentBase::columns)
      .Field("rows", &GridComponentBase::rows)
      .Field("cellSize", &GridComponentBase::cellSize)
      .Field("spacing", &GridComponentBase::spacing)
      .Field("cellTemplate", &GridComponentBase::cellTemplate)
      .Field("buildOnStart", &GridComponentBase::buildOnStart)
      .Field("rebuildRequested", &GridComponentBase::rebuildRequested)
      .Method("Build", &GridComponentBase::Build);
}

void GridComponentBase::Start() {
  RuvoBehaviour::Start();
  if (buildOnStart) Build();
}

void GridComponentBase::Update() {
  // The request is cleared before the build, so one that throws is not repeated in every frame.
  if (std::exchange(rebuildRequested, false)) Build();
}

void GridComponentBase::Build() {
  BeforeBuild();
  // Checked after `BeforeBuild`, which may still set the size, and before anything is destroyed,
  // so a bad size leaves the old cells in place. Zero gives an empty grid.
  if (columns < 0 || rows < 0)
    throw std::invalid_argument(fmt::format("a grid cannot be {} by {}", columns, rows));
  CommonTools::DestroyChildren(transform);
  // `SetCell` writes to the slots by index, so they must exist before the first copy.
  ResetCells();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) CreateCell(x, y);
  }
  AfterBuild();
  Built.Raise();
}

void GridComponentBase::CreateCell(int x, int y) {
  if (!cellTemplate) return;
  const Ref<GameObject> copy = CommonTools::InstantiateUnder(cellTemplate, transform);
  copy->name = fmt::format("{}_{}", x, y);
  PlaceAt(x, y, copy->transform);
  SetCell(copy, x, y);
  OnCellCreated(copy, x, y);
}

Vector3 GridComponentBase::CellToLocal(int x, int y, bool clamp) const {
  const GridPoint cell = clamp ? ClampCell(x, y) : Point(x, y);
  const Vector2 pitch = cellSize + spacing;
  // Rows grow downwards, hence the minus: at the default pitch of 1.1, cell (2, 3) lies at (2.2,
  // -3.3).
  return {pitch.x * cell.x, -pitch.y * cell.y, 0};
}

Vector3 GridComponentBase::CellToWorld(int x, int y, bool clamp) const {
  return CellToLocal(x, y, clamp).XY() + transform->Position().XY();
}

GridPoint GridComponentBase::WorldToCell(Vector3 position, bool clamp) const {
  const Vector3 offset = position - transform->Position();
  const Vector2 pitch = cellSize + spacing;
  // A cell owns the gap after it: offset (2.5, -1.2) at a pitch of 1.1 gives 2.27 and 1.09, so
  // cell (2, 1).
  const int x = Mathf::FloorToInt(offset.x / pitch.x), y = Mathf::FloorToInt(-offset.y / pitch.y);
  return clamp ? ClampCell(x, y) : Point(x, y);
}

GridPoint GridComponentBase::ClampCell(int x, int y) const {
  return Point(Mathf::Clamp(x, 0, columns - 1), Mathf::Clamp(y, 0, rows - 1));
}

GridPoint GridComponentBase::Neighbour(int x, int y, int direction) {
  switch (direction) {
    case kLeft:
      return Left(x, y);
    case kRight:
      return Right(x, y);
    case kAbove:
      return Above(x, y);
    case kBelow:
      return Below(x, y);
    default:
      return {};
  }
}

}  // namespace tl
