/*
 * Takes a card's picture from being dragged to being tapped. Awake makes the caption and Start
 * loads the sounds and adds the BoardInput; ResetClick later puts a flip or a wobble in its place.
 * `flipState` is the card's own record of its side, and each change made here is passed on to the
 * current level's grid. CardPaper's cells give the caption its room and the collider its squares,
 * so they must be in place before either is made.
 */
#include "game/cards/card_visual.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "framework/audio/sound_player.h"
#include "framework/behaviour/click_relay.h"
#include "framework/text/text_tables.h"
#include "framework/tween/tween_alpha.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/cards/board_input.h"
#include "game/cards/card_flip.h"
#include "game/cards/card_paper.h"
#include "game/cards/paper_shape.h"
#include "game/cards/play_once.h"
#include "game/cards/wobble.h"
#include "game/flow/curve_library.h"
#include "game/story/spine_animation_implementation.h"

namespace tl {

REGISTER_TYPE(CardVisual, MonoBehaviour);

namespace {

constexpr float kCaptionMargin = 0.4f;  // cells, both sides together
constexpr float kCaptionNudge = -0.01f;

}  // namespace

void CardVisual::Describe(Type<CardVisual>& type) {
  type.Field("cardId", &CardVisual::cardId)
      .Field("name", &CardVisual::name)
      .Field("width", &CardVisual::width)
      .Field("height", &CardVisual::height)
      .Field("scalePercent", &CardVisual::scalePercent)
      .Field("fadeTarget", &CardVisual::fadeTarget)
      .Field("tint", &CardVisual::tint)
      .Field("skeleton", &CardVisual::skeleton)
      .Field("frontObject", &CardVisual::frontObject)
      .Field("flipState", &CardVisual::flipState)
      .Command("GetSize", &CardVisual::GetSize);
}

int CardVisual::Id() const { return ParseInt(cardId); }

void CardVisual::CutTo(std::vector<Vector2> cells) {
  const Rect bounds = BoundsOf(cells);
  width = bounds.width;
  height = bounds.height;
  // Moves the middle of the bounds to the origin, which is how CardPaper wants its cells. Cells
  // (2,1), (3,1) and (3,2) have the centre (3,2) and become (-1,-1), (0,-1) and (0,0). The list is
  // a copy, so the caller's cells stay where they were.
  for (Vector2& cell : cells) cell -= bounds.Center();
  GetComponent<CardPaper>()->cells = std::move(cells);
}

void CardVisual::GetSize() {
  const Rect bounds = gameObject->GetComponentInChildren<SpriteRenderer>()->LocalBounds();
  const auto inCells = [this](float units) {
    // Rounds to the nearest whole cell, with halves going down: 1.7 units at 85 percent are 2
    // cells, while exactly 2.5 cells also become 2. `scalePercent` must not be zero.
    return std::ceil(units * 100 / static_cast<float>(scalePercent) - 0.5f);
  };
  width = inCells(bounds.width);
  height = inCells(bounds.height);
}

void CardVisual::SetHighlight(int value) {
  highlight = value;
  // Any value but 0 highlights. The layer carries the state, and `highlight` keeps the number
  // itself.
  fadeTarget->gameObject->layer = value != 0 ? Layers::NameToLayer("Highlight") : Layers::kDefault;
  Debug::Log("card '{}': rendering layers {}", name, fadeTarget->renderingLayerMask);
}

void CardVisual::PlayWinFade() {
  // A win asks twice. The fade that is under way does not start over.
  if (!fadeTarget || fadeTarget->GetComponent<TweenAlpha>()) return;
  // The callback holds the faded object and not the card, so it needs nothing from this component
  // when the fade ends. PlayOnce removes the tween at that moment, which is why its presence above
  // means that a fade is running.
  const Ref<GameObject> fading = fadeTarget->gameObject;
  PlayOnce<TweenAlpha>(fading, 1, 0, {}, [fading] { fading->SetActive(false); });
}

void CardVisual::PlayWinAnimation() {
  if (skeleton) skeleton->Play("win", true);
}

void CardVisual::SetupClick(bool flippable) {
  if (flippable) {
    const Ref<CardFlip> flip = gameObject->GetOrAddComponent<CardFlip>();
    // Copies the references as they are now. Before Init has filled the slots there would be no
    // sounds to pass on.
    flip->flipSound = sounds[kFlipSound];
    flip->landSound = sounds[kLandSound];
  } else {
    gameObject->GetOrAddComponent<Wobble>();
    EnsureCollider();
  }
  UnityEvent& onClick = GetComponent<ClickRelay>()->onClick;
  // Drops earlier listeners, so that a second setup does not leave two of them. Two flip handlers
  // would both answer a single tap.
  onClick = {};
  onClick.Add(this, flippable ? &CardVisual::OnFlipTap : &CardVisual::OnWobbleTap);
}

void CardVisual::ResetClick() {
  SetupClick(IsFlippable());
  RemoveInput();
}

void CardVisual::RemoveInput() {
  // A card that was held all through the win would otherwise stay between cells.
  if (boardInput) boardInput->DropCard();
  Destroy(boardInput);
}

void CardVisual::ToggleFlip() {
  // The state changes ahead of the animation, so the grid learns the side that the card is turning
  // to and not the one still on view.
  flipState = flipState == kFront ? kFlipped : kFront;
  LevelController::Current()->Grid()->SetCardState(*this);
}

void CardVisual::LoadFromSave(int levelIndex) {
  const LevelRecord& record = ProgressData::Instance().GetRecord(levelIndex);
  // A card that the record does not list lies face up.
  flipState = kFront;
  for (std::size_t slot = 0; slot < record.cardIds.size(); ++slot) {
    // The two lists run in parallel: a slot in `cardIds` has its state at the same index of
    // `cardStates`. Should an id occur twice, the later slot wins.
    if (record.cardIds[slot] == Id()) flipState = record.cardStates[slot];
  }
  if (flipState == kFlipped) gameObject->GetOrAddComponent<CardFlip>()->ShowFlippedAtOnce();
  // Also when face up: the prefab may remember a flip from a game that has since been given up.
  LevelController::Current()->Grid()->SetCardState(*this);
}

void CardVisual::Init() {
  // The sounds come first because the BoardInput below is given a copy of the pick sound's
  // reference.
  LoadSound(kFlipSound, "cards/sounds/flip");
  LoadSound(kPickSound, "cards/sounds/pick");
  LoadSound(kLandSound, "cards/sounds/land");
  LoadSound(kFailSound, "cards/sounds/fail");
  curveLibrary_ = CurveLibrary::Load()->gameObject;
  labelPrefab_ = Prefab::Load(label.PrefabPath);

  boardInput = gameObject->AddComponent<BoardInput>();
  boardInput->pickSound = sounds[kPickSound];
  EnsureCollider();
}

void CardVisual::LoadSound(Sound slot, const char* path) {
  // A slot that is already filled is kept, so loading again adds no second player under the card.
  if (sounds[slot]) return;
  sounds[slot] = Instantiate(Prefab::Load(path), transform)->GetComponent<SoundPlayer>();
}

void CardVisual::CreateLabel() {
  const Rect room = GetComponent<CardPaper>()->Room();
  // The label must exist before it is placed and filled. In a room of 3 by 2 cells the text gets
  // 2.6 by 1.6.
  label.Create(transform);
  label.SetLocalPosition(room.Center().x + kCaptionNudge, room.Center().y, 0);
  // A key without a text leaves the label empty.
  label.SetText(TextTables::GetText(name).value_or(""));
  label.SetSize(room.width - kCaptionMargin, room.height - kCaptionMargin);
  label.ApplyLayout(name);
}

void CardVisual::ReleaseLabel() { label.Release(); }

/// One square to a cell, so that a press finds the card under it and not one wrapped around it.
void CardVisual::EnsureCollider() {
  // Set before the early return, so that the layer is right even when the card already has its
  // collider.
  gameObject->layer = Layers::kUi;
  if (GetComponent<PolygonCollider2D>()) return;
  auto& paths = gameObject->AddComponent<PolygonCollider2D>()->paths;
  for (const Vector2 cell : GetComponent<CardPaper>()->cells) {
    paths.push_back(BoxCorners(CellCenter(cell).XY(), Vector2::kOne));
  }
}

void CardVisual::OnFlipTap() {
  const Ref<CardFlip> flip = GetComponent<CardFlip>();
  const bool onCurrentBoard = transform->IsChildOf(*LevelController::Current()->transform);
  // The tap is dropped, not queued, while this card is moving, while another one flips, or when
  // the card hangs under a board other than the current one. The test must precede ToggleFlip, or
  // the state would change without a turn to show it.
  if (flip->IsBusy() || *CardFlip::anyFlipping || !onCurrentBoard) return;
  ToggleFlip();
  flip->Flip(frontObject->transform, skeleton->transform);
  // Raised once Flip has returned, with `flipState` already at its new value.
  Flipped.Raise();
}

void CardVisual::OnWobbleTap() {
  GetComponent<Wobble>()->Play();
  if (sounds[kFailSound]) sounds[kFailSound]->PlaySound();
}

}  // namespace tl
