#pragma once

#include "engine/core/unity_event.h"
#include "engine/ui/selectable.h"

namespace tl {

/// The base of controls that act on a click, or on Return while they are selected.
class Clickable : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  virtual void Press() = 0;
};

/// Raises an event when it is clicked.
class Button : public Clickable {
 public:
  UnityEvent onClick;

  static void Describe(Type<Button>& type);

 protected:
  void Press() override { onClick.Raise(); }
};

}  // namespace tl
