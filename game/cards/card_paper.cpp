/*
 * Lays out a card's paper picture once, then repaints it every frame from state that is kept
 * elsewhere. Awake hands `cells` to the CutPaper parts and places the keepsake and flip mark in
 * Room(), so the cells must be set before it runs. LateUpdate then reads the tint, the stitch's
 * layer and the sorting orders of the two sides, and keeps no state of its own.
 */
#include "game/cards/card_paper.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/cards/card_visual.h"
#include "game/cards/cut_paper.h"
#include "game/cards/paper_shape.h"

namespace tl {

REGISTER_TYPE(CardPaper, MonoBehaviour);

namespace {

constexpr float kKeepsakeArtSize = 2.56f;  // cells, as drawn
constexpr float kKeepsakeMargin = 0.2f;
constexpr float kLargestKeepsake = 2.4f;
constexpr Vector2 kFlipMarkInset{0.33f, 0.33f};

constexpr float kStitchAlpha = 0.3f;
constexpr float kHeldGlow = 0.14f;  // how far a held card's paper goes toward white

}  // namespace

void CardPaper::Describe(Type<CardPaper>& type) {
  type.Field("keepsake", &CardPaper::keepsake)
      .Field("pattern", &CardPaper::pattern)
      .Field("cells", &CardPaper::cells)
      .Field("face", &CardPaper::face)
      .Field("stitch", &CardPaper::stitch)
      .Field("keepsakeSpot", &CardPaper::keepsakeSpot)
      .Field("flipMark", &CardPaper::flipMark)
      .Field("back", &CardPaper::back)
      .Field("backRim", &CardPaper::backRim);
}

Rect CardPaper::Room() const { return LargestBlockOf(cells); }

void CardPaper::Awake() {
  visual_ = GetComponent<CardVisual>();
  for (const Ref<CutPaper>& paper : gameObject->GetComponentsInChildren<CutPaper>()) {
    paper->cut.cells = cells;
  }
  face->pattern = pattern;
  if (!pattern) face->sharedMaterial = nullptr;
  backRim->color = visual_->tint;

  const Rect room = Room();
  // A room of 2 by 3 cells gives 2 - 0.2 = 1.8, a scale of about 0.7; one of 3 by 3 is capped at
  // 2.4, a scale of 0.9375.
  const float size =
      std::min(std::min(room.width, room.height) - kKeepsakeMargin, kLargestKeepsake);
  keepsakeSpot->SetLocalPosition(room.Center());
  keepsakeSpot->SetLocalScale({Vector2::kOne * (size / kKeepsakeArtSize), 1});
  flipMark->transform->SetLocalPosition(room.Max() - kFlipMarkInset);
  flipMark->SetActive(visual_->IsFlippable());

  ornaments_ = face->gameObject->GetComponentsInChildren<Renderer>();
  // The search also returns the face itself. Left in the list, it would be set to its own order
  // plus one in LateUpdate and climb every frame.
  std::erase(ornaments_, Ref<Renderer>(face));
}

void CardPaper::Start() {
  keepsakeSpot->GetComponent<SkeletonAnimation>()->GetSkeleton()->SetSlotSprite("keepsake",
                                                                                keepsake);
}

void CardPaper::LateUpdate() {
  const bool held = stitch->gameObject->layer != Layers::kDefault;
  face->color = Lerp(visual_->tint, Color::kWhite, held ? kHeldGlow : 0);
  stitch->color.a = held ? 1 : kStitchAlpha;

  // A flip turns the card over by sorting order. The side that lies beneath is not drawn at all.
  const bool faceUp = face->sortingOrder > back->sortingOrder;
  // Equal orders count as face down.
  face->SetEnabled(faceUp);
  back->SetEnabled(!faceUp);
  backRim->SetEnabled(!faceUp);
  for (const Ref<Renderer>& ornament : ornaments_) {
    ornament->SetEnabled(faceUp);
    // Follows the face each frame, as a flip may change its order at any time.
    ornament->sortingOrder = face->sortingOrder + 1;
  }
}

}  // namespace tl
