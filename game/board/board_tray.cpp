/*
 * Dresses the box around the cards by following two events of its board. When a level is built,
 * the obstacle papers are cut to its blocked cells and the onward thread is hidden; when the
 * thread has been laid, that onward thread appears. Both events also decide anew which buttons to
 * show.
 */
#include "game/board/board_tray.h"

#include "engine/core/describe.h"
#include "framework/tools/cell_markers.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/cards/cut_paper.h"

namespace tl {

REGISTER_TYPE(BoardTray, MonoBehaviour);

namespace {

void Cut(const GameObject& papers, const std::vector<Vector2>& cells) {
  for (const Ref<CutPaper>& paper : papers.GetComponentsInChildren<CutPaper>()) {
    paper->cut.cells = cells;
  }
}

}  // namespace

void BoardTray::Describe(Type<BoardTray>& type) {
  type.Field("board", &BoardTray::board)
      .Field("rim", &BoardTray::rim)
      .Field("obstacles", &BoardTray::obstacles)
      .Field("threadOnward", &BoardTray::threadOnward)
      .Field("previousButton", &BoardTray::previousButton)
      .Field("nextButton", &BoardTray::nextButton);
}

void BoardTray::Awake() {
  // A new array holds 0 everywhere, so this yields every cell of a full-size board.
  Cut(*rim, CellArray(LevelRecord::kColumns, LevelRecord::kRows).CellsOf(0));
  // Hooked in Awake because the board first raises LevelBuilt from its own Start.
  board->LevelBuilt.Add(this, &BoardTray::OnLevelBuilt);
  board->markerHost->Finished.Add(this, &BoardTray::OnThreadLaid);
}

void BoardTray::OnLevelBuilt() {
  constexpr int kObstacle = -1;
  // A copy, because the merging below must not change the board's own grid.
  CellArray cells = board->Grid()->cells;
  for (const int value : cells.DistinctValues()) {
    if (value < 0) cells.Replace(value, kObstacle);
  }
  Cut(*obstacles, cells.CellsOf(kObstacle));
  threadOnward->SetActive(false);
  OfferButtons();
}

void BoardTray::OnThreadLaid() {
  threadOnward->SetActive(true);
  // Asked again, as the win may have unlocked the next level since the board was built.
  OfferButtons();
}

void BoardTray::OfferButtons() {
  previousButton->SetActive(board->LevelIndex() > 0);
  nextButton->SetActive(ProgressData::Instance().IsUnlocked(board->LevelIndex() + 1));
}

}  // namespace tl
