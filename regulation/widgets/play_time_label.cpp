/*
 * Keeps a label of played minutes in step with the regulation's manager. While enabled it listens
 * to two of the manager's events: a tick of time renews both visibility and text, a change of
 * identity the text alone. `visible` holds the state last asked for, so that a fade starts only
 * when that state changes.
 */
#include "regulation/widgets/play_time_label.h"

#include "engine/core/describe.h"
#include "engine/services/composite_format.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_alpha.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/widgets/place_widget.h"

namespace tl {
namespace {

using Manager = AntiAddictionManager;

constexpr char kPrefab[] = "regulation/play_time_label";
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(PlayTimeLabel, MonoBehaviour);

void PlayTimeLabel::Describe(Type<PlayTimeLabel>& type) {
  type.Field("label", &PlayTimeLabel::label)
      .Field("panel", &PlayTimeLabel::panel)
      .Field("visible", &PlayTimeLabel::visible);
}

Ref<PlayTimeLabel> PlayTimeLabel::Create(const Ref<Transform>& parent) {
  return PlaceWidget(kPrefab, parent)->GetComponent<PlayTimeLabel>();
}

void PlayTimeLabel::OnEnable() {
  Manager::TimeTicked->Add(this, &PlayTimeLabel::OnTimeTicked);
  Manager::IdentityChanged->Add(this, &PlayTimeLabel::OnIdentityChanged);
  // No event reached the label while it was disabled, so it catches up here, and without a fade.
  UpdateText();
  UpdateVisibility(false);
}

void PlayTimeLabel::OnDisable() {
  Manager::TimeTicked->Remove(this, &PlayTimeLabel::OnTimeTicked);
  Manager::IdentityChanged->Remove(this, &PlayTimeLabel::OnIdentityChanged);
}

void PlayTimeLabel::OnTimeTicked() {
  UpdateVisibility(true);
  UpdateText();
}

void PlayTimeLabel::UpdateVisibility(bool animate) {
  SetVisible(Manager::IsPlayTimeLabelVisible(), animate);
}

void PlayTimeLabel::SetVisible(bool show, bool animate) {
  // The exchange stores the new state and yields the old one, so asking again for the same state
  // does not restart a fade.
  if (std::exchange(visible, show) == show) return;
  // An object has to be active to be seen fading out, so after an animated hide it stays active at
  // alpha 0. Hidden at once, it is switched off and needs no tween.
  panel->gameObject->SetActive(show || animate);
  // Shown at once, it must also undo an earlier fade.
  if (show || animate)
    TweenAlpha::Begin(panel->gameObject, animate ? kFadeSeconds : 0, show ? 1 : 0);
}

void PlayTimeLabel::UpdateText() {
  Refresh(Manager::PlayedMinutes(), Manager::Instance()->LimitMinutes());
}

void PlayTimeLabel::Refresh(int playedMinutes, int limitMinutes) {
  // The minutes shown stop at the limit: with 95 played and a limit of 90, the format is given 90
  // and 90.
  label->text = FormatComposite(AntiSetting::Instance()->playedTimeText,
                                std::min(playedMinutes, limitMinutes), limitMinutes);
}

}  // namespace tl
