#include "game/menu/level_pager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scrollbar.h"
#include "game/board/progress_data.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(PagerBackground, RuvoBehaviour);
REGISTER_TYPE(LevelPager, RuvoBehaviour);
REGISTER_TYPE(LevelSelectStartup, RuvoBehaviour);

namespace {

constexpr int kLastPage = LevelPager::kPageCount - 1;

}  // namespace

void PagerBackground::SetOffset(float u, float v) {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return Debug::Log("{} has no renderer to scroll", Path());
  renderer->GetMaterial()->mainTextureOffset = {u, v};
}

void LevelPager::Describe(Type<LevelPager>& type) {
  using Self = LevelPager;
  type.Field("mainScrollbar", &Self::mainScrollbar)
      .Field("followerScrollbars", &Self::followerScrollbars)
      .Field("content", &Self::content)
      .Field("background", &Self::background)
      .Field("playButton", &Self::playButton)
      .Field("previousArrow", &Self::previousArrow)
      .Field("nextArrow", &Self::nextArrow)
      .Field("lockedTint", &Self::lockedTint)
      .Field("pageWidth", &Self::pageWidth)
      .Method("Refresh", &Self::Refresh)
      .Method("GoToPage", &Self::GoToPage)
      .Method("Turn", &Self::Turn)
      .Method("SyncScrollbars", &Self::SyncScrollbars);
}

void LevelPager::Awake() {
  RuvoBehaviour::Awake();
  // Hidden, it may as well redraw: so it follows the progress for as long as it exists.
  ProgressData::Changed->Add(this, &LevelPager::UpdatePlayButton);
}

void LevelPager::OnEnable() {
  RuvoBehaviour::OnEnable();
  Refresh();
}

void LevelPager::Update() {
  if (ContentX() != settledX_ && !Input::GetMouseButton(0)) Refresh();
  UpdateBackground();
}

void LevelPager::Refresh() {
  Snap();
  SyncLevelIndex();
  UpdatePlayButton();
  UpdateArrows();
  settledX_ = ContentX();
}

void LevelPager::Snap() {
  int x = Mathf::ToInt(ContentX());
  const int remainder = std::abs(x) % kPageUnits;
  if (remainder > kPageUnits / 2) x += remainder - kPageUnits;
  GoToPage(-x / kPageUnits);
}

float LevelPager::ContentX() const { return content->transform->LocalPosition().x; }

int LevelPager::CurrentPage() const { return std::abs(Mathf::ToInt(ContentX())) / kPageUnits; }

void LevelPager::SyncLevelIndex() {
  *LevelFlowManager::CurrentLevelIndex = std::min(CurrentPage(), kLastPage);
}

void LevelPager::UpdatePlayButton() {
  const int index = *LevelFlowManager::CurrentLevelIndex;
  Debug::Log("The pager is on level index {}", index);
  const bool unlocked = ProgressData::Instance().IsUnlocked(index);
  SetButtonState(playButton, unlocked, unlocked ? Color::kWhite : lockedTint.ToColor());
}

void LevelPager::UpdateArrows() {
  const int page = std::min(CurrentPage(), kLastPage);
  previousArrow->SetActive(page > 0);
  nextArrow->SetActive(page < kLastPage);
}

void LevelPager::GoToPage(int page) {
  Vector3 position = content->transform->LocalPosition();
  position.x = -static_cast<float>(page) * kPageUnits;
  content->transform->SetLocalPosition(position);
  SyncScrollbars();
}

void LevelPager::Turn(int pages) {
  GoToPage(std::clamp(CurrentPage() + pages, 0, kLastPage));
  Refresh();
}

void LevelPager::SyncScrollbars() {
  if (!mainScrollbar) return;
  for (const Ref<Scrollbar>& follower : followerScrollbars) {
    follower->SetValue(mainScrollbar->Value());
  }
}

void LevelPager::UpdateBackground() {
  if (background)
    background->SetOffset(
        Mathf::Clamp(ContentX() / -pageWidth, 0.0f, static_cast<float>(kLastPage)), 0);
}

void LevelPager::SetButtonState(const Ref<GameObject>& button, bool interactable, Color color) {
  button->GetComponent<Graphic>()->color = color;
  button->GetComponent<Selectable>()->interactable = interactable;
}

void LevelSelectStartup::Describe(Type<LevelSelectStartup>& type) {
  type.Field("unlocked", &LevelSelectStartup::unlocked)
      .Field("pager", &LevelSelectStartup::pager)
      .Method("Refresh", &LevelSelectStartup::Refresh);
}

void LevelSelectStartup::OnEnable() {
  RuvoBehaviour::OnEnable();
  Refresh();
}

void LevelSelectStartup::Refresh() {
  unlocked = ProgressData::Instance().ReloadUnlocked();
  *LevelFlowManager::CurrentLevelIndex = unlocked;
  pager->GoToPage(unlocked);
}

}  // namespace tl
