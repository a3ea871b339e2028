/*
 * Works out which year a label shows for the current level and brings the label in. Refresh reads
 * the level and sets the text. In Current mode that also leaves a slide pending, which the next
 * Update starts and OnSlidIn ends.
 */
#include "game/board/year_label.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/text/text_mesh_pro.h"
#include "framework/tween/transform_tweens.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/board/text_mesh_warp.h"
#include "game/cards/play_once.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(YearLabel, RuvoBehaviour);

namespace {

// The last year, set off as the close of the story; it needs no translation.
constexpr const char* kClosingText = "·\u202f2036\u202f·";  // with narrow spaces
// SetState parks the object here and SlideIn starts from here, so the tween begins without a jump.
constexpr Vector3 kSlideStart{2, 0, 0};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void YearLabel::Describe(Type<YearLabel>& type) {
  type.Field("texts", &YearLabel::texts)
      .Field("decoration", &YearLabel::decoration)
      .Field("slideObject", &YearLabel::slideObject)
      .Field("warp", &YearLabel::warp)
      .Field("showTween", &YearLabel::showTween)
      .Field("mode", &YearLabel::mode)
      .Method("PlayShow", &YearLabel::PlayShow)
      .Method("PlayHide", &YearLabel::PlayHide);
}

void YearLabel::Refresh() {
  // Stored before the text is updated, because SetState reads it and refuses a pending slide for a
  // negative level.
  levelIndex = *LevelFlowManager::CurrentLevelIndex;
  UpdateText(levelIndex);
  if (warp) warp->Apply();
}

// At index 3, with more than three levels, Current gives 1976 + 2 * 3 = 1982, Previous 1980 and
// Plain 1979. Current and Plain reach the closing text at index 30, Previous not before 32.
void YearLabel::UpdateText(int index) {
  int year = kFirstYear + index;
  if (mode == YearLabelMode::Current) {
    SetState(State::SlidePending);
    year = YearOf(std::min(index, LevelController::Current()->LevelCount() - 1));
  } else if (mode == YearLabelMode::Previous) {
    // The first level has none before it: index - 1 is -1 and hides the label, while the clamp
    // below keeps the year at 1976.
    SetVisible(index - 1);
    year = YearOf(std::max(index - 1, 0));
  }
  const int neighbour = mode == YearLabelMode::Previous ? index - 1 : index + 1;
  neighbour >= ProgressData::levelCount ? ShowEndText() : SetYear(year - kFirstYear);
}

void YearLabel::SetYear(int yearsOn) { SetText(std::to_string(kFirstYear + yearsOn)); }

void YearLabel::ShowEndText() { SetText(kClosingText); }

void YearLabel::SetText(const std::string& text) {
  for (const Ref<TextMeshPro>& each : texts) {
    if (each) each->text = text;
  }
}

void YearLabel::SetVisible(int number) {
  for (const Ref<TextMeshPro>& each : texts) {
    if (each) each->SetColor(each->GetColor().WithAlpha(number < 0 ? 0 : 1));
  }
  if (decoration) decoration->SetEnabled(number >= 0);
}

void YearLabel::SetState(State next) {
  state = next == State::SlidePending && levelIndex < 0 ? State::Idle : next;
  if (state != State::SlidePending) return;
  if (decoration) decoration->SetEnabled(false);
  if (slideObject) slideObject->transform->SetLocalPosition(kSlideStart);
}

void YearLabel::PlayShow() {
  if (showTween) showTween->PlayForward();
}

void YearLabel::PlayHide() {
  if (showTween) showTween->PlayReverse();
}

void YearLabel::SlideIn(const Ref<GameObject>& object, const UnityAction& callback) {
  PlayOnce<TweenPosition>(object, kSlideStart, Vector3::kZero, {kSlideSeconds}, callback);
}

void YearLabel::Update() {
  if (state != State::SlidePending) return;
  // Set before the slide starts. Without a slideObject, OnSlidIn runs at once and sets Idle, which
  // a later assignment here would overwrite.
  state = State::Sliding;
  slideObject ? SlideIn(slideObject, {this, &YearLabel::OnSlidIn}) : OnSlidIn();
}

void YearLabel::OnSlidIn() {
  if (decoration) decoration->SetEnabled(true);
  state = State::Idle;
}

}  // namespace tl
