// How a board comes to be: loading, restoring, building, clearing.

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "framework/app/app_manager.h"
#include "framework/app/message_box_service.h"
#include "framework/camera/camera_centering.h"
#include "framework/tools/cell_markers.h"
#include "game/board/board_builder.h"
#include "game/board/level_controller.h"
#include "game/board/level_file_loader.h"
#include "game/board/progress_data.h"
#include "game/board/year_label.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"
#include "game/flow/level_music.h"
#include "game/path/path_line_drawer.h"

namespace tl {
namespace {

constexpr float kReplayDelay = 1;  // seconds from reopening a solved level to its win

/// Whether sliding the cards of one board could, by their shapes alone, give the other.
bool HasSamePieces(const CellArray& level, const CellArray& saved) {
  if (level.Width() != saved.Width() || level.Height() != saved.Height()) return false;
  // The loop below walks the level's values alone, so the counts have to reveal a value that just
  // the saved board has.
  if (level.DistinctValues().size() != saved.DistinctValues().size()) return false;
  return std::ranges::all_of(level.DistinctValues(), [&](int value) {
    const auto here = level.CellsOf(value), there = saved.CellsOf(value);
    // Sizes are compared before any cell, so front() is not reached for a card missing from the
    // saved board. Positive values may have moved: (1, 0), (2, 0) and (0, 2), (1, 2) both have the
    // offsets (0, 0), (1, 0). Obstacles, being negative, must lie where they were.
    return std::ranges::equal(here, there, [&](Vector2 a, Vector2 b) {
      return value > 0 ? a - here.front() == b - there.front() : a == b;
    });
  });
}

}  // namespace

void LevelController::SetupLevel(Entrance entrance, bool restarting) {
  solved = false;
  // Comes first because it sets levelIndex and grid, which the steps below use.
  const bool fromRecord = LoadLevel(restarting);
  shown = ProgressData::Instance().GetRecord(levelIndex);
  // A saved board that did not fit counts as a restart here, so its recorded flips are not applied
  // either. Without cells, building is not tried.
  if (!grid->Cells() || !BuildBoard(!fromRecord, levelIndex, entrance)) RefuseLevel();
  RefreshYearLabels();
  PlayLevelMusic();
  RaiseLevelBuilt();
  StartCoroutine(PlaceGuide());
}

void LevelController::ClearBoard() {
  // A win replay still waiting for its delay would otherwise run on the board built next.
  CancelInvoke("CheckWinIfSolved");
  StopAllCoroutines();  // the search for the guide's card
  builder->DestroyAll();
  markerHost->StopAndClear();
  lineDrawer->Clear();
}

void LevelController::Restart() {
  const Ref<LevelFlowManager> flow = LevelFlowManager::Instance();
  if (!flow->IsReady()) return flow->RestartLevel();
  ClearBoard();
  // A win before the restart has left the input disabled.
  EnableInput();
  SetupLevel(Entrance::None, true);
  // Has to follow SetupLevel, which makes a new grid and new cards; reset earlier, the old ones
  // would be changed instead.
  grid->ResetCardStates();
  ResetVisualStates();

  tutorialState = TutorialState::None;
  Destroy(handInstance);
  // This takes the old guide and not a new one: the PlaceGuide that SetupLevel started waits at
  // least a frame before it makes anything.
  DestroyGuide();
}

bool LevelController::LoadLevel(bool restarting) {
  levelNames = LevelFileLoader::LevelNames();
  levelCount = static_cast<int>(levelNames.size());
  // An index out of range falls back to the nearest level: with 30 levels, 35 becomes 29.
  levelIndex = std::clamp(*LevelFlowManager::CurrentLevelIndex, 0, levelCount - 1);
  grid = std::make_shared<LevelGrid>(ParseLevel(levelIndex));
  if (!grid->Cells()) return false;
  // The saved cells must be in the grid before BuildBoard makes cards from it.
  const bool fromRecord = !restarting && RestoreSavedBoard();
  SetCameraSize();
  return fromRecord;
}

LevelGrid LevelController::ParseLevel(int index) const {
  const std::string& path = levelNames.at(static_cast<std::size_t>(index));
  Debug::Log("loading level {} from {}", index, path);
  try {
    LevelGrid level = LevelFileLoader::Parse(path);
    // Caught just below, so an empty level is logged and refused in the same way as a malformed
    // one.
    if (!level.Cells()) throw DataError("it has no rows");
    return level;
  } catch (const DataError& error) {
    Debug::LogError("cannot load {}.txt: {}", path, error.what());
    return {};
  }
}

bool LevelController::RestoreSavedBoard() {
  const std::optional<CellArray> saved = ProgressData::Instance().SavedGrid(levelIndex);
  // No saved board is no misfit: the cards start as the level has them, and the record may still
  // be used.
  if (!saved) return true;
  if (!HasSamePieces(grid->cells, *saved)) {
    Debug::LogWarning("the board saved for {} has other cards than the level; starting afresh",
                      grid->LevelName());
    grid->ResetCardStates();  // a flip kept in a picture since an earlier visit
    return false;
  }
  grid->SetCells(*saved);
  Invoke("CheckWinIfSolved", kReplayDelay);
  return true;
}

void LevelController::SetCameraSize() {
  if (!cameraCentering) return;
  cameraCentering->SetSize(static_cast<float>(grid->Height()), static_cast<float>(grid->Width()));
}

// The handler covers the whole body. It removes the cards made before the failure and swaps in an
// empty grid, which SetupLevel's listeners and ShowHint then see as a board without cells.
bool LevelController::BuildBoard(bool restarting, int index, Entrance entrance) try {
  if (builder) builder->Init(restarting, index, grid, entrance);
  return true;
} catch (const std::exception& error) {
  // Logged before the grid is replaced, since the name comes from it.
  Debug::LogError("cannot build the cards of {}: {}", grid->LevelName(), error.what());
  builder->DestroyAll();
  grid = std::make_shared<LevelGrid>();
  return false;
}

void LevelController::RefuseLevel() { StartCoroutine(TellThePlayer()); }

Coroutine LevelController::TellThePlayer() {
  // The way back to the menu is shut until the scene that holds this board has its page.
  while (AppManager::Instance() && !AppManager::Instance()->PendingScene().empty()) {
    co_yield NextFrame{};
  }
  if (const Ref<MessageBoxService> messages = MessageBoxService::Instance()) {
    messages->ShowMessage(MessageNumber::kLevelBroken, true,
                          [] { AppManager::Instance()->ReturnToMainPage(); });
  }
}

void LevelController::RefreshYearLabels() {
  yearLabel->Refresh();
  nextYearLabel->Refresh();
  // A restart comes through here again with the same labels and host; without the removal,
  // PlayShow would be hooked twice and run twice for one thread.
  UnhookYearLabel();
  HookYearLabel();
}

void LevelController::HookYearLabel() {
  if (nextYearLabel) markerHost->Finished.Add(nextYearLabel, &YearLabel::PlayShow);
}

void LevelController::UnhookYearLabel() {
  if (nextYearLabel) markerHost->Finished.Remove(nextYearLabel, &YearLabel::PlayShow);
}

void LevelController::PlayLevelMusic() { levelMusic->PlayForLevel(); }

void LevelController::ResetVisualStates() {
  // Sets the state kept in the pictures; Restart has just reset the one kept in the grid, and the
  // two must agree.
  for (const Ref<CardVisual>& visual : builder->Visuals()) visual->flipState = CardVisual::kFront;
}

}  // namespace tl
