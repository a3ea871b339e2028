#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/text/text_format.h"

namespace tl {

class Typeface;

/// Where one character of a text stands.
struct PlacedCharacter {
  char32_t code = 0;
  Typeface* face = nullptr;  // none when it leaves no ink: white space, a tag, a line feed
  Vector2 pen;               // on the baseline, at its left
  float advance = 0;
  float size = 0;
  int line = 0;
  std::optional<Color32> color;  // from a tag
};

/// A text set in a box.
struct TextLayout {
  /// One for each character of the text, tags and line feeds included, as far as it is shown.
  std::vector<PlacedCharacter> characters;
  float fontSize = 0;  // after shrinking
  int lineCount = 0;
  Vector2 extent;  // of all lines, shown or not
  Rect box;        // that it was set in
  Rect bounds;     // that the shown lines take, in the box's space

  /// Nothing sticks out of the box, is cut off, or had to be broken in the middle of a word.
  bool fits = true;
  /// The characters that no font has, in UTF-8.
  std::string missing;
};

/// The one layout of all text. `alignment` is a point of the box, as from `PivotOf`. Centred text
/// that wraps gets lines of about equal length.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box,
                      Vector2 alignment);

/// The room that the text takes at its full size when it may be this wide, what it keeps spare
/// included.
Vector2 MeasureText(std::string_view text, const TextFormat& format, float width = INFINITY);

}  // namespace tl
