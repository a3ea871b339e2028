#pragma once

#include "engine/text/text_renderer.h"
#include "engine/text/tmp_text.h"

namespace tl {

/// Rich text in the world, set in its object's rectangle. It is its own renderer.
class TextMeshPro : public TextRenderer, public TMP_Text {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Ref<RectTransform> GetRectTransform() const override { return transform.As<RectTransform>(); }
  void ForceMeshUpdate() override;

  static void Describe(Type<TextMeshPro>& type);

 private:
  Rect TextBox() const override;
  TextBlock& Block() override { return *this; }
};

}  // namespace tl
