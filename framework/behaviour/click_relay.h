#pragma once

#include "engine/core/unity_event.h"
#include "framework/behaviour/pointer_event_receiver.h"

namespace tl {

/// Passes on every click, of any button.
class ClickRelay : public PointerEventReceiver {
 public:
  using ClickedHandler = Listener<Ref<GameObject>>;

  UnityEvent onClick;
  ClickedHandler clicked;  // gets the relay's own object

  void OnPointerClick(PointerEventData& eventData) override;

  static void Describe(Type<ClickRelay>& type);
};

/// Passes on the clicks, presses and releases of the left button.
class ButtonRelay : public PointerEventReceiver {
 public:
  UnityEvent onClick, onDown, onUp;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  static void Describe(Type<ButtonRelay>& type);
};

}  // namespace tl
