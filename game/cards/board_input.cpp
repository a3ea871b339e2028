/*
 * Moves a card by the pointer's steps in world space. A press finds the card through the id of the
 * pressed picture, each drag move passes on the step since lastPoint, and the release drops the
 * card. The base class sets DragHandlerBase::Current before OnPress and clears it only after
 * OnRelease, as both read it.
 */
#include "game/cards/board_input.h"

#include "engine/core/describe.h"
#include "framework/audio/sound_player.h"
#include "framework/camera/camera_service.h"
#include "framework/input/drag_handler_base.h"
#include "game/board/level_controller.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(BoardInput, BoardInputBase);

namespace {

bool IsReady() { return LevelFlowManager::Instance()->IsReady(); }
bool IsSolved() { return LevelController::Current()->IsSolved(); }

}  // namespace

void BoardInput::OnPress(Vector2 position) {
  if (!IsReady() || IsSolved()) return;
  BoardInputBase::OnPress(position);
  if (const Ref<GameObject> pressed = *DragHandlerBase::Current) {
    card = LevelController::FindCard(pressed->GetComponent<CardVisual>()->Id());
    // A gliding card has already claimed its target cells, so it cannot be picked up until it
    // arrives.
    if (card && card->IsMoving()) card = nullptr;
    if (card) card->SetHighlight(true);
  }
  lastPoint = CameraService::ScreenToWorld(position);
  if (pickSound) pickSound->PlaySound();
}

void BoardInput::OnRelease(Vector2 position) {
  if (!IsReady()) return;
  BoardInputBase::OnRelease(position);
  if (*DragHandlerBase::Current) DropCard();
  card = nullptr;
}

void BoardInput::OnDragStart(Vector2 position) {
  if (IsReady()) BoardInputBase::OnDragStart(position);
}

void BoardInput::OnDragMove(Vector2 position, Vector2 delta) {
  if (!IsReady()) return;
  BoardInputBase::OnDragMove(position, delta);
  if (!card || IsSolved()) return;
  const Vector3 step = CameraService::ScreenToWorld(position) - lastPoint;
  card->MoveBy(step.x, step.y);
  // The whole step counts even where the card was stopped short. If the pointer goes 3 right and
  // the card only 1, the card starts back as soon as the pointer does.
  lastPoint += step;
}

void BoardInput::OnDragEnd(Vector2 position) {
  if (!IsReady()) return;
  BoardInputBase::OnDragEnd(position);
  if (pickSound) pickSound->PlaySound();
}

void BoardInput::DropCard() {
  if (card) card->Drop();
  card = nullptr;
}

}  // namespace tl
