/*
 * Carries out show and hide requests in two stages: `shown` changes when a request is accepted,
 * `visible` when its step runs, at once or after the delay. In between, the flags differ. During a
 * delayed hide `shown` is false and `visible` still true, so by default `CanShow` turns a new show
 * down.
 */
#include "framework/behaviour/show_hide_behaviour.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ShowHideBehaviour, RuvoBehaviour);
REGISTER_TYPE(ShowHideEventBehaviour, ShowHideBehaviour);

void ShowHideBehaviour::Describe(Type<ShowHideBehaviour>& type) {
  type.Field("showDelay", &ShowHideBehaviour::showDelay)
      .Field("hideDelay", &ShowHideBehaviour::hideDelay)
      .Field("allowRepeatShow", &ShowHideBehaviour::allowRepeatShow)
      .Field("allowRepeatHide", &ShowHideBehaviour::allowRepeatHide)
      .Method("Show", &ShowHideBehaviour::Show)
      .Method("Hide", &ShowHideBehaviour::Hide)
      .Method("Toggle", &ShowHideBehaviour::Toggle)
      .Method("DoShow", &ShowHideBehaviour::DoShow)
      .Method("DoHide", &ShowHideBehaviour::DoHide);
}

void ShowHideBehaviour::Show() {
  if (!CanShow()) return;
  OnShowBegin();
  shown = true;
  CancelPending();
  const float delay = ShowDelay();
  // Without a delay the step has run by the time this returns. The string names the method, so a
  // rename has to change it here and in `CancelPending`.
  delay > 0 ? Invoke("DoShow", delay) : DoShow();
}

void ShowHideBehaviour::Hide() {
  if (!CanHide()) return;
  OnHideBegin();
  shown = false;
  // A `DoShow` still waiting would otherwise make it visible after the hide.
  CancelPending();
  const float delay = HideDelay();
  delay > 0 ? Invoke("DoHide", delay) : DoHide();
}

void ShowHideBehaviour::CancelPending() {
  CancelInvoke("DoShow");
  CancelInvoke("DoHide");
}

void ShowHideEventBehaviour::Describe(Type<ShowHideEventBehaviour>& type) {
  type.Field("onShown", &ShowHideEventBehaviour::onShown)
      .Method("TestShow", &ShowHideEventBehaviour::TestShow);
}

void ShowHideEventBehaviour::TestShow() {
  Debug::Log("{}: test show", Path());
  Show();
}

void ShowHideEventBehaviour::DoShow() {
  // The base sets `visible` first, so a listener that asks `IsVisible` gets true.
  ShowHideBehaviour::DoShow();
  onShown.Raise();
}

void CommonTools::ShowHideAll(std::span<const Ref<ShowHideBehaviour>> behaviours, bool show) {
  for (const Ref<ShowHideBehaviour>& behaviour : behaviours) {
    if (behaviour) show ? behaviour->Show() : behaviour->Hide();
  }
}

}  // namespace tl
