/*
 * Turns a player's intentions into pointer gestures and steps the game frame by frame until their
 * effect has come. Taps by name go through Tappable, which asks the raycaster what lies on top,
 * and the ways to a board end in WaitForBoard. Card gestures take their points from the card's
 * present cells through the main camera, so each must wait for the card to land before the next is
 * aimed. WaitUntil lies under all these waits and turns a game that hangs into an exception.
 */
#include "tests/journeys/player.h"

#include <fmt/core.h>

#include "app/launch.h"
#include "engine/assets/resource_file.h"
#include "engine/core/strings.h"
#include "engine/input/base_raycaster.h"
#include "engine/render/camera.h"
#include "framework/windows/window_manager.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/cards/card.h"
#include "game/cards/card_flip.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

void Player::Launch() {
  Relaunch();
  LaunchGame();
  WaitUntil([] { return WindowManager::CurrentPageId() == WindowId::MainPage; }, "the main page");
}

void Player::Tap(const std::string& name) {
  // Twice in the same place: a window that is still opening moves its buttons.
  Vector2 point{-1, -1};
  WaitUntil(
      [&] {
        const Ref<GameObject> object = Tappable(name);
        // Stores the new place and compares the previous one with it, so the tap goes ahead once
        // two sightings in a row agree. The point lives outside the lambda to last from frame to
        // frame.
        return object && std::exchange(point, ScreenPointOf(object)) == ScreenPointOf(object);
      },
      "a way to tap " + name);
  Tap(point);
  Step(2);
}

bool Player::CanTap(const std::string& name) { return bool{Tappable(name)}; }

Ref<GameObject> Player::Tappable(const std::string& name) {
  // Goes on after a covered object, since another of the same name may be reachable. A hit on
  // something inside the object counts as reaching it.
  for (GameObject* object : ActiveObjects()) {
    if (object->name != name) continue;
    const Ref<GameObject> top = BaseRaycaster::TopHit(ScreenPointOf(object)).gameObject;
    if (top && top->transform->IsChildOf(*object->transform)) return object;
  }
  return nullptr;
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  constexpr int kPatience = 600;
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kPatience) throw std::runtime_error("waited in vain for " + what);
    Step();
  }
}

void Player::NewGame() {
  // Read before the tap, because confirming wipes the progress that decides whether the question
  // comes.
  const bool asks = ProgressData::Instance().IsUnlocked(1);
  Tap("NewGame");
  if (asks) Tap("Confirm");
  WaitForBoard();
}

void Player::Continue() {
  Tap("Continue");
  WaitForBoard();
}

void Player::OpenLevel(int index) {
  Tap("Levels");
  WaitUntil([this] { return CanTap("Play"); }, "the level select");
  // In the level select the current index follows the page in view, so it tells which way to turn.
  // The half second lets a page settle before the next tap.
  for (int taps = 0; Level() != index && taps < ProgressData::levelCount; ++taps) {
    Tap(Level() < index ? "NextPage" : "PreviousPage");
    Wait(0.5);
  }
  Tap("Play");
  WaitForBoard();
}

void Player::Next() {
  Tap("Next");
  WaitForBoard();
}

void Player::Previous() {
  Tap("Previous");
  WaitForBoard();
}

void Player::Restart() {
  Tap("Menu");
  Tap("Restart");
  WaitForBoard();
}

void Player::WaitForBoard() {
  // The button shows that no window covers the board, and the flow shows that no change of level
  // is under way.
  WaitUntil([this] { return CanTap("Menu") && LevelFlowManager::Instance()->IsReady(); },
            "a board");
  Step(2);
}

void Player::GoHome() {
  Tap("Menu");
  Tap("Home");
  WaitUntil([this] { return CanTap("NewGame"); }, "the menu");
}

void Player::DragCard(int id, const std::string& steps) {
  Vector2 point = PointOnCard(id);
  Press(point);
  for (const char step : steps) {
    // A hand is never exact: the last few pixels are left to the drop.
    const Vector2 way = CellStep(step);
    MoveTo(point + way * 0.6f);
    // The target advances by whole cells while the pointer stops 4% short, so the shortfall does
    // not add up. With cells of 100 pixels, two steps to the right visit 60, 96, 160 and 196.
    MoveTo((point += way) - way * 0.04f);
  }
  Release();
  WaitUntil([id] { return !LevelController::FindCard(id)->IsMoving(); }, "the card to land");
}

std::vector<Player::Move> Player::Solution() {
  std::vector<Move> moves;
  const std::string solution =
      ReadWholeFile(fmt::format(PROJECT_ROOT "/tests/data/solutions/lvl{:02}.txt", Level() + 1))
          .value();
  // A line such as "2 UR" becomes card 2 with the steps up and right. Level 0 reads lvl01.
  for (const std::string_view line : Split(Trim(solution), '\n')) {
    const auto words = Split(line, ' ');
    moves.push_back({ParseInt(words.at(0)), std::string(words.at(1))});
  }
  return moves;
}

void Player::Solve() {
  for (const Move& move : Solution()) DragCard(move.card, move.steps);
  // The win is recognised by card 1 losing its boardInput, so each level needs a card 1.
  WaitUntil([] { return !Picture(1)->boardInput; }, fmt::format("level {} to be won", Level() + 1));
}

void Player::TapCard(int id) {
  Tap(PointOnCard(id));
  // Where the tap starts no flip, as on an unsolved board, this returns at once.
  WaitUntil([] { return !*CardFlip::anyFlipping; }, "the flip to end");
}

void Player::Unlock(int levels) {
  Launch();  // on the phone, the game's start readies the cloud store
  ProgressData::Instance().Unlock(levels);
  ProgressData::Instance().Save();
  Launch();
}

int Player::Level() { return *LevelFlowManager::CurrentLevelIndex; }

CellArray Player::Cells() { return LevelController::Current()->Grid()->cells; }

bool Player::IsSolved() { return LevelController::Current()->IsSolved(); }

Ref<CardVisual> Player::Picture(int id) { return LevelController::FindCard(id)->visual; }

Vector2 Player::PointOnCard(int id) {
  return PointAt(LevelController::FindCard(id)->BlockPositions().front());
}

Vector2 Player::CellStep(char letter) {
  // In the order of the letters in "LRUD": U is found at index 2, which is kUp. No other letters
  // are allowed.
  const Vector2 directions[] = {Vector2::kLeft, Vector2::kRight, Vector2::kUp, Vector2::kDown};
  return PointAt(directions[std::string_view("LRUD").find(letter)]) - PointAt({0, 0});
}

Vector2 Player::PointAt(Vector2 world) { return Camera::Main()->WorldToScreenPoint(world).XY(); }

}  // namespace tl
