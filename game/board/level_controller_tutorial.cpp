// How the first levels teach: the hint lines, the guide to the first drag, and the tapping hand.

#include "engine/core/debug.h"
#include "framework/tools/generic_tools.h"
#include "framework/tools/object_tools.h"
#include "game/board/board_builder.h"
#include "game/board/level_controller.h"
#include "game/board/path_finder.h"
#include "game/board/progress_data.h"
#include "game/cards/board_input.h"
#include "game/cards/card_flip.h"
#include "game/cards/card_visual.h"
#include "game/flow/level_flow_manager.h"
#include "game/path/path_line_drawer.h"

namespace tl {
namespace {

constexpr int kLastLevelWithHints = 2;
constexpr std::string_view kFirstNamedCard = "ticket";
constexpr std::string_view kSecondNamedCard = "thread";

bool IsFirstLevel() { return *LevelFlowManager::CurrentLevelIndex == 0; }

}  // namespace

void LevelController::ShowHint() {
  if (solved || *LevelFlowManager::CurrentLevelIndex > kLastLevelWithHints || !grid->Cells())
    return;

  // With the entrance blocked or walled in, the search has no way from it to offer.
  const int middle = grid->Height() / 2;
  const Vector2 entrance{0, static_cast<float>(middle)};
  const bool leadsIn = !pathList.empty() && pathList.front().front() == entrance;
  CellPath reached = leadsIn ? pathList.front() : CellPath{entrance};

  LevelGrid empty = GenericTools::DeepClone(*grid);
  empty.ClearAll();
  std::vector<CellPath> onward;
  PathFinder::FindPath(empty, Mathf::ToInt(reached.back().x), Mathf::ToInt(reached.back().y),
                       grid->Width() - 1, middle, onward);

  PathLineDrawer::ExtendStart(reached, Vector2::kLeft);
  PathLineDrawer::ExtendEnd(onward.front(), Vector2::kRight);
  lineDrawer->DrawHint(reached, onward.front());
}

Coroutine LevelController::PlaceGuide() {
  if (!IsFirstLevel() || ProgressData::Instance().IsSolved(0)) co_return;

  // A picture gets its input when it starts; and after a restart the old ones must go first.
  // The guide's own animation shows the drag that this card needs first.
  Ref<CardVisual> card;
  do {
    co_yield NextFrame{};
    if (tutorialInput) co_return;
    card = FindNamedCard(kSecondNamedCard);
  } while (!card || !card->boardInput);

  tutorialInput = card->boardInput;
  guideInstance = Instantiate(guidePrefab, card->transform);
  guideInstance->transform->SetLocalPosition({});
  tutorialInput->clicked = {this, &LevelController::DestroyGuide};
}

void LevelController::DestroyGuide() { Destroy(guideInstance); }

void LevelController::LogAndUpdateHand(const Ref<GameObject>& sender) {
  Debug::Log("{} moves the tutorial on", sender->name);
  UpdateTutorialHand();
}

void LevelController::UpdateTutorialHand() {
  if (!IsFirstLevel()) return;

  // Each card's flip is there before the hand, so that it does not sort the hand with the paper.
  const Ref<CardVisual> first = FindNamedCard(kFirstNamedCard);
  const Ref<CardVisual> second = FindNamedCard(kSecondNamedCard);
  for (const Ref<CardVisual>& card : {first, second}) {
    if (!card) continue;
    card->gameObject->GetOrAddComponent<CardFlip>();
    card->Flipped.Remove(this, &LevelController::UpdateTutorialHand);
    card->Flipped.Add(this, &LevelController::UpdateTutorialHand);
  }
  if (!handInstance) handInstance = CommonTools::InstantiateUnder(handPrefab, transform);

  const auto isFlipped = [](const Ref<CardVisual>& card) {
    return card && card->flipState != CardVisual::kFront;
  };
  const TutorialState earned = isFlipped(second)  ? TutorialState::AtGoal
                               : isFlipped(first) ? TutorialState::OnSecondCard
                                                  : TutorialState::OnFirstCard;
  tutorialState = std::max(tutorialState, earned);

  const Ref<CardVisual> card = tutorialState == TutorialState::OnFirstCard    ? first
                               : tutorialState == TutorialState::OnSecondCard ? second
                                                                              : nullptr;
  handInstance->transform->SetParent(card ? card->transform : goalMarker->transform, false);
  handInstance->transform->SetLocalPosition({});
}

Ref<CardVisual> LevelController::FindNamedCard(std::string_view name) const {
  for (const Ref<CardVisual>& visual : builder->Visuals()) {
    if (visual->Name() == name) return visual;
  }
  return nullptr;
}

}  // namespace tl
