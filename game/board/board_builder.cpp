/*
 * Builds the cards of a level from its grid and acts on them as a group. `Init` stores the grid
 * and the entrance, lets `Build` make a card for each positive cell value, and applies the saved
 * state unless the level is restarted. `cards` is the shared list behind the later calls; it can
 * hold empty slots, which each loop over it skips.
 */
#include "game/board/board_builder.h"

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "framework/tween/transform_tweens.h"
#include "game/board/level_grid.h"
#include "game/cards/card.h"
#include "game/cards/card_visual.h"
#include "game/cards/paper_shape.h"
#include "game/cards/play_once.h"
#include "game/flow/curve_library.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(BoardBuilder, RuvoBehaviour);

namespace {

constexpr float kEntranceSeconds = 2;

}  // namespace

void BoardBuilder::Describe(Type<BoardBuilder>& type) {
  type.Field("blockPrefab", &BoardBuilder::blockPrefab);
}

void BoardBuilder::Init(bool restart, int levelIndex, std::shared_ptr<LevelGrid> level,
                        Entrance entrance) {
  SetGrid(std::move(level));
  entranceMode = entrance;
  Build();
  if (!restart) ApplySavedState(levelIndex);
}

void BoardBuilder::Build() {
  // `assign` forgets earlier cards without destroying their objects, so `DestroyAll`, which works
  // from this list, has to run before a rebuild.
  cards.assign(static_cast<std::size_t>(grid->CardCount()), nullptr);
  std::size_t slot = 0;
  for (const int value : grid->cells.DistinctValues()) {
    // Values of 0 or less are no cards; `at` throws if the rest outnumber `CardCount`.
    if (value > 0) cards.at(slot++) = CreateCard(value);
  }
  PlayEntrance();
}

Ref<Card> BoardBuilder::CreateCard(int id) {
  const Ref<CardVisual> picture = grid->FindVisual(id);
  // A level with no pictures at all is allowed, but one that lacks only some is not. The throw
  // comes before any object is made for the card.
  if (!picture && !grid->CardVisuals().empty()) {
    throw std::out_of_range(fmt::format("card {} has no picture", id));
  }

  const Ref<Card> card = GameObject::Create(fmt::format("Card {}", id))->AddComponent<Card>();
  card->transform->SetParent(transform->Parent(), false);
  card->id = id;
  card->grid = grid;

  const std::vector<Vector2> cells = grid->cells.CellsOf(id);
  for (const Vector2 cell : cells) {
    card->blocks.push_back(Instantiate(blockPrefab, card->transform));
    card->blocks.back()->SetCell(cell.x, cell.y);
  }
  if (picture) {
    card->visual = Instantiate(picture, card->transform);
    // Half the size leads from the lower corner to the centre: a minimum of (1, 2) and a picture
    // of 3 by 2 give (2.5, 3).
    card->visual->transform->SetLocalPosition(BoundsOf(cells).Min() +
                                              Vector2{picture->width, picture->height} / 2);
  }
  return card;
}

void BoardBuilder::PlayEntrance() {
  if (entranceMode == Entrance::None) return;
  const float side = entranceMode == Entrance::FromLeft ? -1 : 1;
  const Pace pace{kEntranceSeconds,
                  LevelFlowManager::Instance()->curves->curves.at(CurveLibrary::kGlide)};
  for (const Ref<Card>& card : cards) {
    if (!card || !card->visual) continue;
    const Vector3 place = card->transform->LocalPosition();
    // From the left, a card at x 0 with a picture 3 wide starts at -3 and moves to 0. The callback
    // copies `card` and `place`, since the loop's own are gone by the time a tween ends.
    PlayOnce<TweenPosition>(card->gameObject, place + Vector3(side * card->visual->width, 0, 0),
                            place, pace, {this, [=, this] { OnEntranceFinished(card, place); }});
  }
}

/// Exactly on its cells, whatever value the curve ends on.
void BoardBuilder::OnEntranceFinished(const Ref<Card>& card, Vector3 place) {
  card->transform->SetLocalPosition(place);
}

void BoardBuilder::ApplySavedState(int levelIndex) {
  for (const Ref<CardVisual>& visual : Visuals()) visual->LoadFromSave(levelIndex);
}

Ref<Card> BoardBuilder::FindCard(int id) const {
  for (const Ref<Card>& card : cards) {
    if (card && card->id == id) return card;
  }
  return nullptr;
}

std::vector<Ref<CardVisual>> BoardBuilder::Visuals() const {
  std::vector<Ref<CardVisual>> visuals;
  for (const Ref<Card>& card : cards) {
    if (card && card->visual) visuals.push_back(card->visual);
  }
  return visuals;
}

void BoardBuilder::DestroyAll() {
  for (const Ref<Card>& card : cards) {
    // Blocks and picture are children of the card and go with it.
    if (card) Destroy(card->gameObject);
  }
}

void BoardBuilder::PlayWin() {
  for (const Ref<CardVisual>& visual : Visuals()) {
    visual->PlayWinFade();
    visual->PlayWinAnimation();
  }
}

void BoardBuilder::ResetCards() {
  for (const Ref<CardVisual>& visual : Visuals()) visual->ResetClick();
}

}  // namespace tl
