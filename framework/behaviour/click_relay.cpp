/*
 * Turns pointer callbacks into events that other objects can listen to. Each override calls the
 * base first, then raises its event within the same call, so listeners run before the callback
 * returns.
 */
#include "framework/behaviour/click_relay.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ClickRelay, PointerEventReceiver);
REGISTER_TYPE(ButtonRelay, PointerEventReceiver);

void ClickRelay::Describe(Type<ClickRelay>& type) { type.Field("onClick", &ClickRelay::onClick); }

void ClickRelay::OnPointerClick(PointerEventData& eventData) {
  PointerEventReceiver::OnPointerClick(eventData);
  onClick.Raise();
  // The handler runs after the `onClick` listeners, so it sees whatever they have changed.
  clicked(gameObject);
}

void ButtonRelay::Describe(Type<ButtonRelay>& type) {
  type.Field("onClick", &ButtonRelay::onClick)
      .Field("onDown", &ButtonRelay::onDown)
      .Field("onUp", &ButtonRelay::onUp);
}

void ButtonRelay::OnPointerClick(PointerEventData& eventData) {
  PointerEventReceiver::OnPointerClick(eventData);
  // Clicks of the other buttons end here: they raise nothing, and do not reach a parent either.
  if (IsLeftButton(eventData)) onClick.Raise();
}

void ButtonRelay::OnPointerDown(PointerEventData& eventData) {
  PointerEventReceiver::OnPointerDown(eventData);
  if (IsLeftButton(eventData)) onDown.Raise();
}

void ButtonRelay::OnPointerUp(PointerEventData& eventData) {
  PointerEventReceiver::OnPointerUp(eventData);
  if (IsLeftButton(eventData)) onUp.Raise();
}

}  // namespace tl
