#pragma once

#include <string>

#include "engine/text/text_layout.h"

namespace tl {

/// What every text component is: a text, how it is set, and its layout, which follows the fields.
/// `GetComponentsInChildren<TextBlock>` finds them all.
class TextBlock : public TextFormat {
 public:
  std::string text;

  virtual ~TextBlock() = default;

  /// Up to date, and kept until something changes.
  const TextLayout& Layout() const;
  /// Differs from its last value whenever the layout does. Never 0.
  int LayoutRevision() const { return Layout(), revision_; }

  /// The width with no wrapping, and the height when wrapped at the present width. Both are at the
  /// full font size, and in its units.
  Vector2 PreferredSize() const;

 protected:
  /// In the units of the font size.
  virtual Rect TextBox() const = 0;
  virtual Vector2 TextPivot() const = 0;

 private:
  struct Inputs {
    std::string text;
    TextFormat format;
    Rect box;
    Vector2 pivot;
  };

  mutable Inputs laidOut_;
  mutable TextLayout layout_;
  mutable std::optional<Vector2> preferredSize_;
  mutable int revision_ = 0;
};

}  // namespace tl
