#include "game/editor/map_tool.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/camera/camera_service.h"
#include "framework/tools/cell_markers.h"
#include "game/board/level_file_loader.h"
#include "game/cards/block.h"
#include "game/cards/cut_paper.h"
#include "game/editor/board_area.h"

namespace tl {

REGISTER_TYPE(MapTool, MonoBehaviour);

void MapTool::Describe(Type<MapTool>& type) {
  type.Field("blockPrefab", &MapTool::blockPrefab)
      .Field("obstacles", &MapTool::obstacles)
      .Field("markers", &MapTool::markers)
      .Method("Init", &MapTool::Init)
      .Method("PrintMapTopDown", &MapTool::PrintMapTopDown);
}

CellArray MapTool::BuiltInMap() {
  return LevelFileLoader::ParseCells(
      " 4, 4, 4, 0, 0,13,13,13,13, 6, 6, 6, 6, 7, 7, 7\n"
      " 4, 4, 4, 0, 0,13,13,13,13, 6, 6, 6, 6, 7, 7, 7\n"
      " 4, 4, 4, 1, 1,13,13, 0, 0, 0, 0, 6, 6, 7, 7, 7\n"
      "-1, 4, 4, 1, 1,13,13, 0,-1,-1, 2, 2, 2, 7, 7,-1\n"
      " 0, 0, 0, 1, 1, 0, 0, 0,-1,-1, 2, 2, 2, 0, 0, 0\n"
      "-1, 8, 8, 8, 8, 8, 9, 9, 9, 9, 3, 3, 3,11,11,-1\n"
      " 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 3, 3, 3,11,11,11\n"
      "12,12,12,12,10,10,10,10, 9, 9, 0, 0, 0,11,11,11\n"
      "12,12,12,12,10,10,10,10,10,10, 0, 0, 0,11,11,11\n");
}

void MapTool::Start() {
  camera = CameraService::GetCamera();
  Init();
}

void MapTool::Init() {
  SetBoard(map);
  pieces.assign(static_cast<std::size_t>(std::max(std::ranges::max(map.Values()), 0)) + 1, nullptr);
  for (const int id : map.DistinctValues()) {
    if (id > 0) pieces[static_cast<std::size_t>(id)] = CreatePiece(id, transform);
  }
}

void MapTool::OnStep(int x, int y) { Debug::Log("moved {} to ({}, {})", held->cardId, x, y); }

void MapTool::OnSolved(CellPath path) {
  markers->Spawn(std::move(path));
  SetEnabled(false);
}

}  // namespace tl
