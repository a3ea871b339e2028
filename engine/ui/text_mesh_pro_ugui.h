/*
 * Joins TMP_Text to the canvas drawing of TextGraphic: one object is both the graphic and the
 * block of text that it draws.
 */
#pragma once

#include "engine/text/tmp_text.h"
#include "engine/ui/text_graphic.h"

namespace tl {

/// Rich text on a canvas.
class TextMeshProUGUI : public TextGraphic, public TMP_Text {
 public:
  TextMeshProUGUI() : TextGraphic(QuadsFor::Ink) {}

  // The colour is stored once, in the graphic, and the text side reaches it through these two.
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Ref<RectTransform> GetRectTransform() const override { return transform.As<RectTransform>(); }
  void ForceMeshUpdate() override;
  TextBlock& Block() override { return *this; }

  static void Describe(Type<TextMeshProUGUI>& type);

 private:
  Rect TextBox() const override { return GetRectTransform()->GetRect(); }
};

}  // namespace tl
