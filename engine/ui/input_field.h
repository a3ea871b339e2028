#pragma once

#include "engine/core/unity_event.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_graphic.h"

namespace tl {

/// One line of text for the player to type. It has the keyboard while it is selected. Of a line
/// that is too long it shows the part around the caret.
class InputField : public Selectable, public IUpdateSelectedHandler, public IDragHandler {
 public:
  std::string text;
  int characterLimit = 0;  // 0: none

  /// Where the text is shown. Align it to the left; it is never wrapped, and tags are not read.
  Ref<TextGraphic> textComponent;
  /// Shown while the field is empty.
  Ref<Graphic> placeholder;
  Color selectionColor{0.24f, 0.49f, 0.55f, 0.35f};

  /// After each edit by the player; on Return; and on giving up the keyboard, for any reason.
  UnityEventOf<const std::string&> onValueChanged, onSubmit, onEndEdit;

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnSelect(BaseEventData&) override { TakeKeyboard(); }
  void OnDeselect(BaseEventData&) override { DeactivateInputField(); }
  void OnUpdateSelected(BaseEventData& eventData) override;

  static void Describe(Type<InputField>& type);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void TakeKeyboard();
  void Handle(const InputEvent& event);
  void PlaceCaret(const PointerEventData& eventData, bool selecting);
  /// Takes over what code has written to the public fields.
  void AdoptText();
  void Show();
  void ShowMarks(std::size_t composed);

  LineEditor editor_;
  bool focused_ = false;
  bool composing_ = false;
  float lastTouched_ = 0;       // unscaled time; the caret blinks from then
  std::size_t firstShown_ = 0;  // index of a character
};

/// The same field, by the name that goes with the rich text components.
class TMP_InputField : public InputField {};

}  // namespace tl
