#pragma once

#include "engine/scene/mono_behaviour.h"
#include "game/editor/drag_board.h"

namespace tl {

class CellMarkerSpawner;

/// Tries out a map that is written into the program, in plain coloured blocks.
class MapTool : public MonoBehaviour, public DragBoard {
 public:
  std::vector<Ref<BoardArea>> pieces;  // by card id
  CellArray map = BuiltInMap();
  Ref<CellMarkerSpawner> markers;
  using DragBoard::solved;

  using DragBoard::ColorForId;
  void Init();

  static void Describe(Type<MapTool>& type);

 protected:
  void Start() override;
  void Update() override { FollowMouse(); }

 private:
  static CellArray BuiltInMap();

  Ref<BoardArea> PieceOf(int id) const override { return pieces.at(static_cast<std::size_t>(id)); }
  void OnStep(int x, int y) override;
  void OnSolved(CellPath path) override;
};

}  // namespace tl
