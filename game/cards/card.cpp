#include "game/cards/card.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "framework/camera/camera_service.h"
#include "framework/tools/motion_tools.h"
#include "game/board/level_controller.h"
#include "game/cards/card_visual.h"

namespace tl {

REGISTER_TYPE(Card, MonoBehaviour);

namespace {

constexpr float kDropSpeed = 10;  // cells a second

/// Under a perspective camera a drag arrives in fractions of the view, not in cells.
constexpr float kViewportFactor = 20;

}  // namespace

void Card::SetHighlight(bool on) {
  highlighted = on;
  if (visual) visual->SetHighlight(on);
}

void Card::MoveBy(float dx, float dy) {
  const float factor = CameraService::GetCamera()->orthographic ? 1 : kViewportFactor;
  if (dx != 0) Slide(dx > 0 ? Heading::Right : Heading::Left, Vector3::kRight, dx * factor);
  if (dy != 0) Slide(dy > 0 ? Heading::Up : Heading::Down, Vector3::kUp, dy * factor);
  grid->ClearId(id);
  grid->WriteCard(*this);
}

void Card::Drop() {
  moving = true;
  const Vector3 position = transform->LocalPosition();
  target = {std::ceil(position.x - 0.5f), std::ceil(position.y - 0.5f), position.z};

  // The cells are claimed at once. From halfway they are not those that the card holds now, and
  // another card could be dragged into them during the glide.
  grid->ClearId(id);
  for (const Ref<Block>& block : blocks) {
    grid->SetCell(Mathf::ToInt(block->cellX + target.x), Mathf::ToInt(block->cellY + target.y), id);
  }
  StartCoroutine(DropRoutine());
}

std::vector<Vector2> Card::BlockPositions() const {
  std::vector<Vector2> positions;
  for (const Ref<Block>& block : blocks) positions.push_back(block->body->Position().XY());
  return positions;
}

void Card::Slide(Heading heading, Vector3 axis, float distance) {
  const MoveLimits limits = Limits();
  const float allowed = limits.StopAtContact(heading, limits.Limit(heading, distance));
  transform->SetLocalPosition(transform->LocalPosition() + axis * allowed);
}

Coroutine Card::DropRoutine() {
  while (true) {
    transform->SetLocalPosition(
        HelperUtils::MoveTowards(transform->LocalPosition(), target, kDropSpeed));
    if (transform->LocalPosition() == target) break;
    co_yield NextFrame{};
  }
  transform->SetLocalPosition(target);

  const Ref<LevelController> board = LevelController::Current();
  if (board && board->Grid() == grid) board->CheckWin();
  SetHighlight(false);
  moving = false;
}

}  // namespace tl
