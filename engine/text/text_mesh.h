#pragma once

#include "engine/text/text_block.h"
#include "engine/text/text_renderer.h"

namespace tl {

/// Plain text in the world. It has no box and never wraps: `alignment` is the point of the text
/// that lies at the object's position.
class TextMesh : public TextRenderer, public TextBlock {
 public:
  TextAnchor alignment = TextAnchor::UpperLeft;

  static void Describe(Type<TextMesh>& type);

 private:
  Rect TextBox() const override;
  Vector2 TextPivot() const override { return PivotOf(alignment); }
  TextBlock& Block() override { return *this; }
};

}  // namespace tl
