/*
 * Runs a level from each test for a win to the move to another level. CheckWin searches for a
 * path; without one it shows a hint, and with one OnSolved starts the thread, shuts the input,
 * unlocks the next level and saves. ShowSolvedState follows once the thread is laid. The grid, the
 * solved flag and the last search's paths are shared with the set-up and tutorial code.
 */
#include "game/board/level_controller.h"

#include "engine/core/describe.h"
#include "engine/core/static.h"
#include "framework/app/app_manager.h"
#include "framework/audio/sound_player.h"
#include "framework/camera/camera_centering.h"
#include "framework/tools/cell_markers.h"
#include "framework/windows/window_loader.h"
#include "framework/windows/window_manager.h"
#include "game/board/board_builder.h"
#include "game/board/path_finder.h"
#include "game/board/progress_data.h"
#include "game/board/year_label.h"
#include "game/cards/board_input_base.h"
#include "game/flow/level_flow_manager.h"
#include "game/flow/level_music.h"
#include "game/path/path_line_drawer.h"

namespace tl {

REGISTER_TYPE(LevelController, MonoBehaviour);

namespace {

Static<Ref<LevelController>> current;

void ShowStory() {
  AppManager::Instance()->ClearScene();
  WindowManager::ShowPage(WindowId::StoryPage);
}

}  // namespace

// Method names are looked up as text: the board's buttons send NextLevel and PreviousLevel, and
// the set-up invokes CheckWinIfSolved after a delay.
void LevelController::Describe(Type<LevelController>& type) {
  using Self = LevelController;
  type.Field("cameraCentering", &Self::cameraCentering)
      .Field("builder", &Self::builder)
      .Field("markerHost", &Self::markerHost)
      .Field("input", &Self::input)
      .Field("yearLabel", &Self::yearLabel)
      .Field("nextYearLabel", &Self::nextYearLabel)
      .Field("levelMusic", &Self::levelMusic)
      .Field("lineDrawer", &Self::lineDrawer)
      .Field("winSound", &Self::winSound)
      .Field("endWindow", &Self::endWindow)
      .Field("handPrefab", &Self::handPrefab)
      .Field("goalMarker", &Self::goalMarker)
      .Field("guidePrefab", &Self::guidePrefab)
      .Method("NextLevel", &Self::NextLevel)
      .Method("PreviousLevel", &Self::PreviousLevel)
      .Method("Restart", &Self::Restart)
      .Method("CheckWinIfSolved", &Self::CheckWinIfSolved)
      .Method("LogAndUpdateHand", &Self::LogAndUpdateHand)
      .Method("LoadMenu", &Self::LoadMenu);
}

Ref<LevelController> LevelController::Current() { return *current; }

Ref<Card> LevelController::FindCard(int id) { return current->builder->FindCard(id); }

void LevelController::LoadMenu() { LevelFlowManager::LoadMenuScene(); }

// An arriving board takes over here as soon as it wakes, so the static lookups then go to it, even
// while the old board is still sliding out.
void LevelController::Awake() { *current = this; }

// Saves first, then leaves. The condition passed to SaveResult turns into 0 or 1, and 0 saves
// nothing.
void LevelController::ChangeLevel(int direction) {
  const Ref<LevelFlowManager> flow = LevelFlowManager::Instance();
  if (!flow->IsReady()) return;

  // The flips made since the win are saved now. A restarted board must not replace the solved one.
  SaveResult(solved && ProgressData::Instance().IsSolved(levelIndex));
  if (direction != 1) {
    flow->PreviousLevel();
  } else if (*LevelFlowManager::CurrentLevelIndex + 1 < ProgressData::levelCount) {
    // With 30 levels, index 28 still moves on to 29, while 29 leads to the story or the menu.
    flow->NextLevel();
  } else if (endWindow) {
    WindowLoader::Open(endWindow->name, {this, &ShowStory});
  } else {
    LoadMenu();
  }
}

bool LevelController::CheckWin() {
  const int middle = grid->Height() / 2;
  // The thread runs from the left edge to the right edge along the middle row's ends: row 2 of 5.
  // The search also fills pathList, from which ShowHint draws.
  const auto path = PathFinder::FindPath(*grid, 0, middle, grid->Width() - 1, middle, pathList);
  // A board already solved returns true here without starting its win again; ShowHint does nothing
  // in that case.
  if (!path || solved) {
    ShowHint();
    return solved;
  }
  OnSolved(*path);
  solved = true;
  if (winSound) winSound->PlaySound();
  return true;
}

void LevelController::CheckWinIfSolved() {
  // The record is asked when the delay ends, and CheckWin then replays the win on the restored
  // board.
  if (ProgressData::Instance().IsSolved(levelIndex)) CheckWin();
}

void LevelController::EnableInput() { input->SetEnabled(true); }

void LevelController::DisableInput() { input->SetEnabled(false); }

void LevelController::OnSolved(const CellPath& path) {
  lineDrawer->Clear();
  markerHost->StartWithCallback(path, {this, &LevelController::ShowSolvedState});
  // No card may be moved while the thread is being laid along the path just found.
  DisableInput();
  builder->PlayWin();
  UnlockNext();
  SaveResult(1);
  UpdateTutorialHand();
}

/// The thread has reached the exit.
void LevelController::ShowSolvedState() {
  ResetCardClicks();
  DisableInput();
  builder->PlayWin();
  solved = true;
  DestroyGuide();
}

void LevelController::ResetCardClicks() { builder->ResetCards(); }

void LevelController::UnlockNext() {
  ProgressData& progress = ProgressData::Instance();
  // The mark only moves up: with 7 unlocked, solving level 3 again compares 7 with 4 and leaves
  // it.
  if (progress.ReloadUnlocked() < levelIndex + 1) progress.Unlock(levelIndex + 1);
}

void LevelController::SaveResult(int value) {
  ProgressData& progress = ProgressData::Instance();
  // Saved again unchanged, it would write this copy's old flips over those of another copy that
  // has played the level since.
  if (value == 0 ||
      (progress.IsSolved(levelIndex) && ProgressData::RecordOf(*grid, shown) == shown)) {
    // A first win gets past this even when its board equals the shown one, because the level is
    // not yet recorded as solved.
    return;
  }
  progress.SaveLevelResult(levelIndex, *grid, value);
  // Read back so that the next call with an unchanged board finds nothing to save.
  shown = progress.GetRecord(levelIndex);
}

}  // namespace tl
