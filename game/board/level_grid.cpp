#include "game/board/level_grid.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"

namespace tl {

bool LevelGrid::IsBlockedFor(int x, int y, int id) const {
  return !cells.Contains(x, y) || (cells.At(x, y) != 0 && cells.At(x, y) != id);
}

void LevelGrid::WriteCard(const Card& card) {
  for (const Vector2 center : card.BlockPositions()) {
    SetCell(Mathf::ToInt(center.x), Mathf::ToInt(center.y), card.id);
  }
}

bool LevelGrid::IsCardOverlapping(const Card& card) const {
  return std::ranges::any_of(card.BlockPositions(), [this](Vector2 center) {
    return IsBlocked(Mathf::ToInt(center.x - 0.5f), Mathf::ToInt(center.y - 0.5f));
  });
}

Ref<CardVisual> LevelGrid::FindVisual(int id) const {
  const auto entry = std::ranges::find(cardVisuals, id, &VisualEntry::id);
  return entry == cardVisuals.end() ? nullptr : entry->visual;
}

void LevelGrid::SetCardState(const CardVisual& visual) {
  if (const Ref<CardVisual> prefab = FindVisual(visual.Id())) prefab->flipState = visual.flipState;
}

void LevelGrid::ResetCardStates() {
  for (const VisualEntry& entry : cardVisuals) entry.visual->flipState = CardVisual::kFront;
}

void LevelGrid::LogCardStates() const {
  for (const VisualEntry& entry : cardVisuals) {
    Debug::Log("card {} has flip state {}", entry.id, entry.visual->flipState);
  }
}

}  // namespace tl
