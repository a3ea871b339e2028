#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/core/named_enum.h"
#include "engine/core/vector.h"

namespace tl {

class Font;

/// What becomes of the lines that a text's box is too low for. The first is always shown.
NAMED_ENUM(TextOverflow, Overflow, Truncate);

/// How a text is set. Sizes are design pixels on a canvas; in the world, 100 is one unit.
struct TextFormat {
  AssetRef<Font> font;  // none: the default font
  float fontSize = 36;
  /// Above 0, the text shrinks as far as this to fit its box.
  float minFontSize = 0;
  /// The room, across and down, that a text keeps free in its box when it wraps or shrinks, in
  /// ems of the size that it is set at. Its alignment shares the room out.
  Vector2 spare{0.5f, 0};
  bool bold = false;
  /// Both are added to the font's own, in hundredths of the font size.
  float characterSpacing = 0;
  float lineSpacing = 0;
  bool wordWrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  /// Whether tags are read; see markup.h.
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
};

/// Where the plain text components put a text in its box.
NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

/// The same for the rich ones: a bit for the column in the low byte, one for the row in the next.
NAMED_ENUM(TextAlignmentOptions, TopLeft = 257, Top = 258, TopRight = 260, Left = 513, Center = 514,
           Right = 516, BottomLeft = 1025, Bottom = 1026, BottomRight = 1028);

/// An alignment as a point of the box, (0, 0) being its lower-left corner and (1, 1) the opposite.
constexpr Vector2 PivotOf(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

constexpr Vector2 PivotOf(TextAlignmentOptions alignment) {
  const int column = (static_cast<int>(alignment) & 0xFF) / 2;
  const int row = static_cast<int>(alignment) >> 9;
  return PivotOf(static_cast<TextAnchor>(row * 3 + column));
}

}  // namespace tl
