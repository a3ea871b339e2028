/*
 * Draws a grid of one-unit cells from the local origin: background, lines along the cell edges,
 * and a marker on either side. `Start` draws once, and a later change of `columns` or `rows` shows
 * after the next `Draw`. `lines_` keeps what one run made, so that the next can destroy it.
 */
#include "game/editor/grid_backdrop.h"

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/tools/object_tools.h"

namespace tl {

REGISTER_TYPE(GridBackdrop, MonoBehaviour);

namespace {

constexpr float kLineScale = 0.01f;

}  // namespace

void GridBackdrop::Describe(Type<GridBackdrop>& type) {
  type.Field("entryMarker", &GridBackdrop::entryMarker)
      .Field("exitMarker", &GridBackdrop::exitMarker)
      .Field("columns", &GridBackdrop::columns)
      .Field("rows", &GridBackdrop::rows)
      .Field("background", &GridBackdrop::background)
      .Field("columnLine", &GridBackdrop::columnLine)
      .Field("rowLine", &GridBackdrop::rowLine)
      .Method("Draw", &GridBackdrop::Draw);
}

void GridBackdrop::Draw() {
  const Vector2 size{static_cast<float>(columns), static_cast<float>(rows)};
  const Vector2 middle = size / 2;
  background->size = size;
  background->transform->SetLocalPosition(middle);

  CommonTools::DestroyAll(std::exchange(lines_, {}));
  // Both ends are included, so 12 columns get 13 lines. A line is placed by its middle and
  // stretched over the full height.
  for (int x = 0; x <= columns; ++x)
    AddLine(columnLine, {static_cast<float>(x), middle.y}, {kLineScale, size.y});
  for (int y = 0; y <= rows; ++y)
    AddLine(rowLine, {middle.x, static_cast<float>(y)}, {size.x, kLineScale});

  // Half a cell outside the board: (-0.5, 4.5) and (12.5, 4.5) for 12 by 9.
  entryMarker->SetLocalPosition({-0.5f, middle.y, 1});
  exitMarker->SetLocalPosition({size.x + 0.5f, middle.y, 1});
}

void GridBackdrop::AddLine(const Ref<Transform>& original, Vector2 center, Vector2 scale) {
  const Ref<Transform> line = Instantiate(original, transform);
  line->SetLocalPosition(center);
  line->SetLocalScale({scale, 1});
  lines_.push_back(line->gameObject);
}

}  // namespace tl
