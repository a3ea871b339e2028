/*
 * Shows a level as a board of pieces. `LoadLevel` works from `grid`, which has to be filled
 * beforehand; it resets the board, makes a piece for each card id and lays a picture over it where
 * there is one. `order` maps a cell value to its index in `pieces`, so the two are filled
 * together. When a drop opens the path, `OnSolved` shows it and switches the component off.
 */
#include "game/editor/level_preview.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/camera/camera_service.h"
#include "framework/tools/cell_markers.h"
#include "game/board/level_file_loader.h"
#include "game/cards/block.h"
#include "game/cards/card_visual.h"
#include "game/cards/cut_paper.h"
#include "game/cards/paper_shape.h"
#include "game/editor/board_area.h"

namespace tl {

REGISTER_TYPE(BoardSettings, ScriptableObject);
REGISTER_TYPE(LevelPreview, RuvoBehaviour);

void BoardSettings::Describe(Type<BoardSettings>& type) {
  type.Field("width", &BoardSettings::width).Field("height", &BoardSettings::height);
}

void LevelPreview::Describe(Type<LevelPreview>& type) {
  type.Field("settings", &LevelPreview::settings)
      .Field("camera", &LevelPreview::camera)
      .Field("blockPrefab", &LevelPreview::blockPrefab)
      .Field("obstacles", &LevelPreview::obstacles)
      .Field("markers", &LevelPreview::markers)
      .Method(
          "PrintMap", +[](LevelPreview& self) { self.PrintMap(); })
      .Method("PrintMapTopDown", &LevelPreview::PrintMapTopDown);
}

void LevelPreview::Awake() {
  RuvoBehaviour::Awake();
  grid = CellArray(settings->width, settings->height);
}

void LevelPreview::OnEnable() {
  RuvoBehaviour::OnEnable();
  // Without a camera service, the camera set on the component stays in use.
  if (CameraService::Instance()) camera = CameraService::GetCamera();
}

void LevelPreview::OnDisable() {
  RuvoBehaviour::OnDisable();
  order.clear();
}

void LevelPreview::LoadLevel(const std::string& levelName) {
  // The prefabs are not kept, so that a reload reads their file afresh.
  std::map<int, Ref<CardVisual>> pictures;
  for (const Ref<CardVisual>& prefab : LevelFileLoader::LoadCardAssets(levelName)) {
    pictures.emplace(prefab->Id(), prefab);
  }

  // Comes before the pieces are made, because it destroys the old ones and `CreatePiece` reads the
  // new cells from `main`.
  SetBoard(grid);
  markers->StopAndClear();
  pieces.clear();
  order.clear();
  for (const int id : grid.DistinctValues()) {
    order[id] = static_cast<int>(pieces.size());
    // Values that are no card get an empty slot, so that the indices match: 0, -1, 4 in that order
    // give a piece at index 2 alone.
    pieces.push_back(id > 0 ? CreatePiece(id, transform) : nullptr);
    if (id > 0 && pictures.contains(id)) AddPicture(*pieces.back(), pictures[id]);
  }
}

void LevelPreview::AddPicture(BoardArea& piece, const Ref<CardVisual>& prefab) const {
  const std::vector<Vector2> cells = grid.CellsOf(piece.cardId);
  // The prefab is cut before it is copied, so the copy comes out in the piece's shape.
  prefab->CutTo(cells);
  const Ref<CardVisual> picture = Instantiate(prefab, piece.transform);
  picture->SetEnabled(false);  // its `Start` would make a playing card of it
  picture->transform->SetLocalPosition(BoundsOf(cells).Center());

  piece.picture = picture->gameObject;
  // Read back in world space, because `BoardArea::Move` adds its steps to a world position.
  piece.pictureX = picture->transform->Position().x;
  piece.pictureY = picture->transform->Position().y;
}

void LevelPreview::PrintMap(const EditorGrid* map) const {
  // While a piece is held its cells are in `floating`, so `main` prints them as 0.
  Debug::Write(LogLevel::Info, (map ? *map : main).ToString(EditorGrid::RowOrder::BottomUp));
}

void LevelPreview::OnSolved(CellPath path) {
  markers->StartWithCallback(std::move(path), nullptr);
  SetEnabled(false);
}

}  // namespace tl
