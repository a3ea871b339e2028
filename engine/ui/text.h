#pragma once

#include "engine/ui/text_graphic.h"

namespace tl {

/// Text on a canvas. Its mesh has a quad for every character of `text`, tags and white space too,
/// so that a mesh effect can find any of them by its index.
class Text : public TextGraphic, public TextBlock {
 public:
  TextAnchor alignment = TextAnchor::UpperLeft;

  Text() : TextGraphic(QuadsFor::EveryCharacter) {}

  TextBlock& Block() override { return *this; }

  static void Describe(Type<Text>& type);

 private:
  Rect TextBox() const override { return GetRectTransform()->GetRect(); }
  Vector2 TextPivot() const override { return PivotOf(alignment); }
};

}  // namespace tl
