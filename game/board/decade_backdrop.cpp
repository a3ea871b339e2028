/*
 * Draws the wallpaper as a frame of quads that fills the camera's view except where the floor
 * covers it. The geometry is worked out again at each draw from the camera and the floor, so the
 * hole follows a sliding board while the pattern stays put. The board's level picks the wallpaper,
 * and its distance from the centre sets the fade.
 */
#include "game/board/decade_backdrop.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/level_controller.h"
#include "game/board/year_label.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(DecadeBackdrop, Renderer);

namespace {

constexpr Vector2 kOverlap{0.1f, 0.1f};  // how much wallpaper is tucked under the floor

Rect Around(Vector2 center, Vector2 size) {
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

/// What is left of `view` around `hole`. The texture repeats once a unit.
Mesh Frame(const Rect& view, const Rect& hole) {
  // Clamping keeps the hole within the view. With a view from -5 to 5 and a hole from 3 to 8, the
  // columns meet at 3 and 5, and the right one has no width.
  const auto x = [&](float at) { return std::clamp(at, view.x, view.XMax()); };
  const auto y = [&](float at) { return std::clamp(at, view.y, view.YMax()); };
  const float xs[] = {view.x, x(hole.x), x(hole.XMax()), view.XMax()};
  const float ys[] = {view.y, y(hole.y), y(hole.YMax()), view.YMax()};
  const auto corner = [&](int column, int row) {
    const Vector2 point{xs[column], ys[row]};
    // Texture coordinates count from the view's corner and not from the floor's, so the pattern
    // does not slide with the board.
    return Vertex{point, point - view.Min()};
  };
  Mesh mesh;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      mesh.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                   corner(column + 1, row));
    }
  }
  return mesh;
}

}  // namespace

void DecadeBackdrop::Wallpaper::Describe(Type<Wallpaper>& type) {
  type.Field("color", &Wallpaper::color).Field("pattern", &Wallpaper::pattern);
}

void DecadeBackdrop::Describe(Type<DecadeBackdrop>& type) {
  type.Field("board", &DecadeBackdrop::board)
      .Field("floor", &DecadeBackdrop::floor)
      .Field("decades", &DecadeBackdrop::decades);
}

void DecadeBackdrop::Draw(DrawList& list) {
  // Each division drops the year's last digit before the subtraction, so calendar decades count:
  // from a first year of 1987, 1991 gives 199 - 198 = 1.
  const int decade = YearLabel::YearOf(board->LevelIndex()) / 10 - YearLabel::kFirstYear / 10;
  // Throws when the level's decade has no wallpaper.
  const Wallpaper& wallpaper = decades.at(static_cast<std::size_t>(decade));

  const bool newest = board == LevelController::Current();
  // 0 when the board is centred and 1 a full slide away; a quarter of the way out, the newest
  // board's wallpaper has an alpha of 0.75.
  const float away = std::abs(board->transform->Position().x) / LevelFlowManager::kSlideDistance;

  const Ref<Camera> camera = Camera::Main();
  // The orthographic size is half the view's height: size 5 at an aspect of 0.5 shows 5 by 10
  // units.
  const Vector2 viewSize = Vector2{camera->Aspect(), 1} * (2 * camera->orthographicSize);
  const Rect view = Around(camera->transform->Position().XY(), viewSize);
  const Rect hidden = Around(floor->transform->Position().XY(), floor->size - kOverlap);
  list.Add(Frame(view, hidden), {}, wallpaper.color.WithAlpha(newest ? 1 - away : 1),
           StateWith(wallpaper.pattern->texture));
}

}  // namespace tl
