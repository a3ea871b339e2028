#include "game/board/decade_backdrop.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/level_controller.h"
#include "game/board/year_label.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(DecadeBackdrop, MonoBehaviour);

void DecadeBackdrop::Wallpaper::Describe(Type<Wallpaper>& type) {
  type.Field("color", &Wallpaper::color).Field("pattern", &Wallpaper::pattern);
}

void DecadeBackdrop::Describe(Type<DecadeBackdrop>& type) {
  type.Field("board", &DecadeBackdrop::board)
      .Field("paper", &DecadeBackdrop::paper)
      .Field("decades", &DecadeBackdrop::decades);
}

void DecadeBackdrop::LateUpdate() {
  const int decade = YearLabel::YearOf(board->LevelIndex()) / 10 - YearLabel::kFirstYear / 10;
  const Wallpaper& wallpaper = decades.at(static_cast<std::size_t>(decade));

  const bool newest = board == LevelController::Current();
  const float away = std::abs(board->transform->Position().x) / LevelFlowManager::kSlideDistance;
  paper->sprite = wallpaper.pattern;
  paper->color = wallpaper.color.WithAlpha(newest ? 1 - away : 1);
  paper->sortingOrder = newest ? 1 : 0;

  const Ref<Camera> camera = Camera::Main();
  paper->size = Vector2{camera->Aspect(), 1} * (2 * camera->orthographicSize);
  transform->SetPosition(camera->transform->Position().XY());
}

}  // namespace tl
