#pragma once

#include <map>

#include "engine/assets/scriptable_object.h"
#include "framework/behaviour/ruvo_behaviour.h"
#include "game/editor/drag_board.h"

namespace tl {

class CardVisual;
class CoroutineHost;

/// The size, in cells, at which level files are previewed.
struct BoardSettings : ScriptableObject {
  int width = 16, height = 9;

  static void Describe(Type<BoardSettings>& type);
};

/// Tries out a level with its cards' pictures. Set `grid`, call `LoadLevel`, and enable it.
class LevelPreview : public RuvoBehaviour, public DragBoard {
 public:
  AssetRef<BoardSettings> settings;
  std::vector<Ref<BoardArea>> pieces;  // none in an obstacle's place
  CellArray grid;                      // the level as it was loaded
  Ref<CoroutineHost> markers;
  std::map<int, int> order;  // from card id to index in `pieces`
  using DragBoard::floating, DragBoard::held, DragBoard::main, DragBoard::solved;

  /// Builds the pieces of `grid` with that level's pictures. Throws when a picture's id is no
  /// number.
  void LoadLevel(const std::string& levelName);
  /// Logs a grid, by default `main`, with its bottom row first.
  void PrintMap(const EditorGrid* map = nullptr) const;

  static void Describe(Type<LevelPreview>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override { FollowMouse(); }
  void OnDisable() override;

 private:
  void AddPicture(BoardArea& piece, const Ref<CardVisual>& prefab) const;

  Ref<BoardArea> PieceOf(int id) const override {
    return pieces.at(static_cast<std::size_t>(order.at(id)));
  }
  void OnSolved(CellPath path) override;
};

}  // namespace tl
