/*
 * Plays a sound and an optional squeeze tween when the left button presses an interactable
 * control, and plays the tween back on release or disable.
 */
#include "framework/input/press_feedback.h"

#include "engine/core/describe.h"
#include "engine/ui/selectable.h"
#include "framework/audio/sound_player.h"
#include "framework/tween/tween_base.h"

namespace tl {

REGISTER_TYPE(PressFeedback, RuvoBehaviour);

void PressFeedback::Describe(Type<PressFeedback>& type) {
  type.Field("control", &PressFeedback::control)
      .Field("sound", &PressFeedback::sound)
      .Field("squeeze", &PressFeedback::squeeze);
}

void PressFeedback::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left || !control->IsInteractable()) return;
  sound->PlaySound();
  if (!squeeze) return;
  squeeze->PlayForward();
  // Remembered so that a release plays back only a squeeze that was started, and does so once,
  // even if the pointer goes up and the component is then disabled.
  squeezed_ = true;
}

void PressFeedback::OnPointerUp(PointerEventData&) { Release(); }

void PressFeedback::OnDisable() {
  RuvoBehaviour::OnDisable();
  Release();
}

void PressFeedback::Release() {
  if (std::exchange(squeezed_, false) && squeeze) squeeze->PlayReverse();
}

}  // namespace tl
