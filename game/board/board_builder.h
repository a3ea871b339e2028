#pragma once

#include <memory>

#include "framework/behaviour/ruvo_behaviour.h"
#include "game/board/entrance.h"

namespace tl {

class Block;
class Card;
class CardVisual;
class LevelGrid;

/// Turns a grid into the cards on screen, as children of its own parent, and keeps them.
class BoardBuilder : public RuvoBehaviour {
 public:
  Ref<Block> blockPrefab;

  /// Builds the cards and, unless restarting, flips those that the level's record has flipped.
  void Init(bool restart, int levelIndex, std::shared_ptr<LevelGrid> level, Entrance entrance);
  /// Throws when the level has pictures, but none for one of its cards.
  void Build();
  Ref<Card> CreateCard(int id);
  void PlayEntrance();
  void ApplySavedState(int levelIndex);

  /// False when no card has the id.
  Ref<Card> FindCard(int id) const;
  /// The pictures of the cards that exist, as the cards are first met from the bottom row up.
  std::vector<Ref<CardVisual>> Visuals() const;

  void DestroyAll();
  void PlayWin();
  void ResetCards();

  const std::shared_ptr<LevelGrid>& Grid() const { return grid; }
  void SetGrid(std::shared_ptr<LevelGrid> level) { grid = std::move(level); }

  static void Describe(Type<BoardBuilder>& type);

 private:
  void OnEntranceFinished(const Ref<Card>& card, Vector3 place);

  std::shared_ptr<LevelGrid> grid;
  std::vector<Ref<Card>> cards;  // obstacles leave empty slots at the end
  Entrance entranceMode = Entrance::None;
};

}  // namespace tl
