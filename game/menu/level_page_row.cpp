#include "game/menu/level_page_row.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/board/progress_data.h"
#include "game/menu/level_pager.h"

namespace tl {

REGISTER_TYPE(LevelPageRow, RuvoBehaviour);

namespace {

constexpr int kSlotCount = 4;     // as many as are in view in the middle of a turn
constexpr float kGlideRate = 16;  // the gap shrinks by a factor of e so often in a second

}  // namespace

void LevelPageRow::Describe(Type<LevelPageRow>& type) {
  using Self = LevelPageRow;
  type.Field("pager", &Self::pager)
      .Field("pagePrefab", &Self::pagePrefab)
      .Field("covers", &Self::covers)
      .Field("spacing", &Self::spacing)
      .Field("sideScale", &Self::sideScale)
      .Field("onChosen", &Self::onChosen);
}

void LevelPageRow::Awake() {
  RuvoBehaviour::Awake();
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const Ref<GameObject> page = Instantiate(pagePrefab, transform);
    page->GetComponent<Button>()->onClick.Add(
        {this, [this, i] { OnTapped(slots_[i].levelIndex); }});
    slots_.push_back({page->GetComponent<LevelPage>()});
  }
  // Hidden, it may as well redraw: so it follows the progress for as long as it exists.
  ProgressData::Changed->Add(this, &LevelPageRow::ShowProgressAgain);
}

void LevelPageRow::OnEnable() {
  RuvoBehaviour::OnEnable();
  shown_.reset();
  ShowProgressAgain();  // the progress may have changed
}

void LevelPageRow::ShowProgressAgain() {
  for (Slot& slot : slots_) slot.levelIndex = -1;
}

void LevelPageRow::LateUpdate() {
  const float goal = Mathf::Clamp(pager->Position(), 0.0f, LevelPager::kPageCount - 1.0f);
  shown_ = Lerp(goal, shown_.value_or(goal), std::exp(-kGlideRate * Time::UnscaledDeltaTime()));
  const int first = Mathf::ToInt(*shown_) - 1;
  for (int index = first; index < first + kSlotCount; ++index) Place(index);
}

void LevelPageRow::Place(int levelIndex) {
  // A level keeps its slot while it is in view, so a press stays on the page that it began on.
  Slot& slot = slots_[static_cast<std::size_t>((levelIndex + kSlotCount) % kSlotCount)];
  const bool exists = levelIndex >= 0 && levelIndex < LevelPager::kPageCount;
  slot.page->gameObject->SetActive(exists);
  if (!exists) return;

  if (std::exchange(slot.levelIndex, levelIndex) != levelIndex) {
    slot.page->Show(levelIndex, covers.at(static_cast<std::size_t>(levelIndex)));
  }
  const float offset = static_cast<float>(levelIndex) - *shown_;
  slot.page->transform->SetLocalPosition({offset * spacing, 0, 0});
  slot.page->transform->SetLocalScale(Vector3::kOne * Lerp(1.0f, sideScale, std::abs(offset)));
}

void LevelPageRow::OnTapped(int levelIndex) {
  if (levelIndex != pager->CurrentPage()) {
    pager->Turn(levelIndex - pager->CurrentPage());
  } else if (ProgressData::Instance().IsUnlocked(levelIndex)) {
    onChosen.Raise();
  }
}

}  // namespace tl
