/*
 * Turns pointer events into a pressed flag and a count of pointers over the control, and derives a
 * tint from them. The handlers leave the tint alone: LateUpdate asks StateColor for the wanted
 * colour and fades the graphic's stateTint towards it. OnDisable clears what the handlers
 * recorded, so a control enabled again starts from rest.
 */
#include "engine/ui/selectable.h"

#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/input/base_raycaster.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tl {

REGISTER_TYPE(Selectable, UIBehaviour);

void ColorBlock::Describe(Type<ColorBlock>& type) {
  type.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colors", &Selectable::colors)
      .Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::IsInteractableAt(*transform);
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject); }

void Selectable::OnPointerExit(PointerEventData&) {
  // OnDisable zeroes the count, so an exit that arrives after it must not take the count below
  // zero, or the next enter would not highlight.
  if (pointersOver_ > 0) --pointersOver_;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (!Accepts(eventData)) return;
  pressed_ = true;
  EventSystem::SetSelectedGameObject(gameObject, eventData);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Does not ask IsInteractable, so a control that is switched off during a press still lets go of
  // it.
  if (eventData.button == MouseButton::Left) pressed_ = false;
}

bool Selectable::Accepts(const PointerEventData& eventData) const {
  return eventData.button == MouseButton::Left && IsInteractable();
}

bool Selectable::AcceptsKeys() const {
  const Vector2 centre = Canvas::ScreenRectOf(*GetRectTransform()).Center();
  // The topmost hit at the control's middle must belong to its own hierarchy; no hit at all counts
  // as covered.
  const Ref<GameObject> top = BaseRaycaster::TopHit(centre).gameObject;
  return IsInteractable() && top && top->transform->IsChildOf(*transform);
}

void Selectable::LateUpdate() {
  const Ref<Graphic> graphic = TintedGraphic();
  if (!graphic) return;
  const Color wanted = StateColor();
  // On the first frame both ends of the fade are the wanted colour, so the test below finds no
  // change.
  if (!std::exchange(shown_, true)) fadeFrom_ = fadeTo_ = wanted;
  if (wanted != fadeTo_) {
    // Starts from the tint now on show, not the old target, so a change in mid-fade does not jump.
    fadeFrom_ = graphic->stateTint;
    fadeTo_ = wanted;
    fadeSeconds_ = 0;
  }
  fadeSeconds_ += Time::UnscaledDeltaTime();
  const float progress = colors.fadeDuration > 0 ? fadeSeconds_ / colors.fadeDuration : 1;
  graphic->stateTint = Lerp(fadeFrom_, fadeTo_, progress);
}

void Selectable::OnDisable() {
  pointersOver_ = 0;
  pressed_ = shown_ = false;
  if (const Ref<Graphic> graphic = TintedGraphic()) graphic->stateTint = Color::kWhite;
  if (EventSystem::CurrentSelectedGameObject() == gameObject) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
}

Ref<Graphic> Selectable::TintedGraphic() const {
  return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

Color Selectable::StateColor() const {
  // Disabled wins over pressed and pressed over highlighted, so a held control keeps its pressed
  // colour when the pointer slides off.
  if (!IsInteractable()) return colors.disabledColor;
  if (pressed_) return colors.pressedColor;
  return pointersOver_ > 0 ? colors.highlightedColor : colors.normalColor;
}

}  // namespace tl
