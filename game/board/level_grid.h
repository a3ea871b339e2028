#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/cell_array.h"

namespace tl {

class Card;
class CardVisual;

/// The board model. A cell holds 0 when empty, n > 0 for card n, and anything else for a fixed
/// obstacle. Cell (x, y) covers the world from (x, y) to (x + 1, y + 1).
class LevelGrid {
 public:
  /// A card's id and the prefab of its picture. The flip state is kept in that prefab.
  struct VisualEntry {
    int id;
    Ref<CardVisual> visual;
  };

  CellArray cells;
  int cardCount = 0;  // distinct values other than 0, obstacles included
  std::string levelName;
  std::vector<VisualEntry> cardVisuals;  // in the order added, which the saved records keep

  int Width() const { return cells.Width(); }
  int Height() const { return cells.Height(); }
  int CardCount() const { return cardCount; }
  const std::string& LevelName() const { return levelName; }
  const std::vector<VisualEntry>& CardVisuals() const { return cardVisuals; }

  /// None when there are no cells.
  const CellArray* Cells() const { return cells.Values().empty() ? nullptr : &cells; }
  void SetCells(CellArray restored) { cells = std::move(restored); }

  /// 0 outside the board.
  int GetCell(int x, int y) const { return cells.Contains(x, y) ? cells.At(x, y) : 0; }
  void SetCell(int x, int y, int value) { cells.Set(x, y, value); }
  void ClearAll() { cells = CellArray(Width(), Height()); }
  void ClearId(int id) { cells.Replace(id, 0); }

  /// All that lies outside the board is blocked.
  bool IsBlocked(int x, int y) const { return IsBlockedFor(x, y, 0); }
  bool IsBlockedFor(int x, int y, int id) const;

  /// Puts the card's id in the cell under each of its blocks, and clears nothing.
  void WriteCard(const Card& card);
  /// Whether any block stands on a cell that is not empty, the card's own included.
  bool IsCardOverlapping(const Card& card) const;

  /// False when the id has no picture.
  Ref<CardVisual> FindVisual(int id) const;
  /// Copies the flip state of a picture on the board into its prefab.
  void SetCardState(const CardVisual& visual);
  void ResetCardStates();
  void ClearCardVisuals() { cardVisuals.clear(); }
  void LogCardStates() const;
};

}  // namespace tl
