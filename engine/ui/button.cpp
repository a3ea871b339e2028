/*
 * Sends accepted pointer clicks and submits alike to `Press`, where `Button` raises `onClick`;
 * what is not accepted is dropped silently.
 */
#include "engine/ui/button.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(Clickable, Selectable);
REGISTER_TYPE(Button, Clickable);

void Button::Describe(Type<Button>& type) { type.Field("onClick", &Button::onClick); }

void Clickable::OnPointerClick(PointerEventData& eventData) {
  if (Accepts(eventData)) Press();
}

void Clickable::OnSubmit(BaseEventData&) {
  if (AcceptsKeys()) Press();
}

}  // namespace tl
