#pragma once

#include "engine/core/color.h"
#include "engine/input/handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

class Graphic;

/// The tint of a control in each of its states.
struct ColorBlock {
  Color normalColor = Color::kWhite;
  Color highlightedColor{0.93f, 0.93f, 0.93f};
  Color pressedColor{0.78f, 0.78f, 0.78f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // seconds of unscaled time

  static void Describe(Type<ColorBlock>& type);
};

/// The base of controls. It takes the selection when pressed, and shows its state as a tint over
/// a graphic's own colour.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // none: the object's own
  ColorBlock colors;

  /// Also asks the canvas groups above.
  bool IsInteractable() const;
  void Select();

  void OnPointerEnter(PointerEventData&) override { ++pointersOver_; }
  void OnPointerExit(PointerEventData&) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}

  static void Describe(Type<Selectable>& type);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

  /// Whether the control answers this pointer.
  bool Accepts(const PointerEventData& eventData) const;
  /// Whether it answers a key: not while a window covers it, though it is still selected.
  bool AcceptsKeys() const;

 private:
  Ref<Graphic> TintedGraphic() const;
  Color StateColor() const;

  int pointersOver_ = 0;
  bool pressed_ = false;

  bool shown_ = false;  // the first tint after enabling does not fade in
  Color fadeFrom_, fadeTo_;
  float fadeSeconds_ = 0;
};

}  // namespace tl
