/*
 * Fades a screen cover in or out by aiming one alpha tween, and acts on the result when that tween
 * reports its end.
 */
#include "framework/windows/fade_panel.h"

#include "engine/core/describe.h"
#include "framework/tween/tween_alpha.h"

namespace tl {

REGISTER_TYPE(FadePanel, RuvoBehaviour);

void FadePanel::Describe(Type<FadePanel>& type) {
  type.Field("fadeTween", &FadePanel::fadeTween)
      .Method("OnFadeFinished", &FadePanel::OnFadeFinished)
      .Method("Stop", &FadePanel::Stop)
      .Method("SetShown", &FadePanel::SetShown);
}

void FadePanel::Start() {
  RuvoBehaviour::Start();
  // A fade that was asked for before the panel's first frame must not be cut off.
  if (!used_) SetShown(false);
}

void FadePanel::Cover(UnityAction onCovered, float duration) {
  Begin(true, std::move(onCovered), duration);
}

void FadePanel::Uncover(UnityAction onUncovered, float duration) {
  Begin(false, std::move(onUncovered), duration);
}

void FadePanel::Begin(bool cover, UnityAction onFinished, float duration) {
  used_ = true;
  keepShown = cover;
  SetShown(true);
  // `keepShown` and the callback are in place before `Fade`, so `OnFadeFinished` finds those of
  // this fade however soon it comes.
  callback = std::move(onFinished);
  Fade(!cover, duration);
}

void FadePanel::Fade(bool towardsClear, float duration) {
  if (!fadeTween) return;
  // Covering passes false, so the tween runs from 0 to 1; uncovering runs it from 1 to 0.
  fadeTween->from = towardsClear ? 1 : 0;
  fadeTween->to = towardsClear ? 0 : 1;
  fadeTween->duration = duration;
  fadeTween->PlayFromStart(true);
}

void FadePanel::OnFadeFinished() {
  // Hidden before the callback, which may start a `Cover` that must stay visible.
  if (!keepShown) SetShown(false);
  callback();
}

void FadePanel::Stop() {
  if (fadeTween) fadeTween->Disable();
}

}  // namespace tl
