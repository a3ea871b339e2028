#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/shaped_text.h"

namespace tl {
namespace {

/// Ems below the middle of a line. It centres capitals and ideographs alike, in any font.
constexpr float kBaselineDrop = 0.36f;
/// So that a box made to a text's measured size holds it, rounding or not.
constexpr float kSlack = 0.01f;
constexpr float kSmallestSize = 0.001f;
constexpr int kHalvings = 8;

/// The value nearest to `bad` that is still `good`.
template <class Test>
float Bisect(float good, float bad, Test isGood) {
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (good + bad) / 2;
    (isGood(middle) ? good : bad) = middle;
  }
  return good;
}

/// The room in the box that the lines may take at this size: all of it less what the text keeps
/// spare.
Vector2 RoomIn(const Rect& box, const TextFormat& format, float size) {
  const Vector2 spare = format.spare * size;
  return {std::max(box.width - spare.x, 0.0f), std::max(box.height - spare.y, 0.0f)};
}

float WrapWidth(const TextFormat& format, float width, float size) {
  return format.wordWrap ? (width + kSlack) / std::max(size, kSmallestSize) : INFINITY;
}

bool Fits(const ShapedText::Lines& lines, float size, Vector2 room) {
  const Vector2 extent = lines.extent * size;
  return !lines.brokeWord && extent.x <= room.x + kSlack && extent.y <= room.y + kSlack;
}

/// The lines within `width` less the room that the text keeps spare across. That room gives way
/// before a word is broken that the whole width holds.
ShapedText::Lines BreakWithin(const ShapedText& shaped, const TextFormat& format, float width,
                              float size) {
  const float spare = format.spare.x * size;
  ShapedText::Lines lines = shaped.Break(WrapWidth(format, std::max(width - spare, 0.0f), size));
  if (!lines.brokeWord || !(spare > 0)) return lines;
  ShapedText::Lines whole = shaped.Break(WrapWidth(format, width, size));
  return whole.brokeWord ? lines : whole;
}

ShapedText::Lines BreakAt(const ShapedText& shaped, const TextFormat& format, const Rect& box,
                          float size) {
  return BreakWithin(shaped, format, box.width, size);
}

float ChooseSize(const ShapedText& shaped, const TextFormat& format, const Rect& box) {
  const auto fitsAt = [&](float size) {
    return Fits(BreakAt(shaped, format, box, size), size, RoomIn(box, format, size));
  };
  const bool mayShrink = format.minFontSize > 0 && format.minFontSize < format.fontSize;
  if (!mayShrink || fitsAt(format.fontSize)) return format.fontSize;
  return Bisect(format.minFontSize, format.fontSize, fitsAt);
}

/// The same number of lines, as narrow as they can be, and no more phrases parted.
ShapedText::Lines Balance(const ShapedText& shaped, const ShapedText::Lines& filled) {
  if (filled.lines.size() < 2 || filled.brokeWord) return filled;
  const auto keeps = [&](const ShapedText::Lines& lines) {
    return !lines.brokeWord && lines.lines.size() == filled.lines.size() &&
           lines.splitPhrases <= filled.splitPhrases;
  };
  // A character wider than the box stands alone on its line, wider than the lines were filled to;
  // at that width the lines after it may join.
  ShapedText::Lines balanced =
      shaped.Break(Bisect(filled.extent.x, filled.extent.x / 2,
                          [&](float width) { return keeps(shaped.Break(width)); }));
  return keeps(balanced) ? balanced : filled;
}

/// Drops the lines below `height`, and gives the height of the rest.
float Truncate(const ShapedText& shaped, std::vector<ShapedText::Line>& lines, float total,
               float height) {
  for (; lines.size() > 1 && total > height; lines.pop_back()) {
    total -= shaped.HeightOf(lines.back()) + shaped.LineGap();
  }
  return total;
}

void PlaceLine(const ShapedText& shaped, const ShapedText::Line& line, Vector2 start,
               TextLayout& layout) {
  const float size = layout.fontSize;
  float pen = 0;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    const ShapedText::Character& c = shaped.Characters()[i];
    if (pen > 0) pen += c.gap;
    layout.characters.push_back({c.code, c.face, start + Vector2{pen * size, 0}, c.advance * size,
                                 c.scale * size, layout.lineCount, c.color});
    pen += c.advance;
  }
  ++layout.lineCount;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box,
                      Vector2 alignment) {
  TextLayout layout;
  layout.fontSize = format.fontSize;
  layout.box = box;
  if (text.empty() || !(format.fontSize > 0)) return layout;

  const ShapedText shaped(text, format);
  const float size = ChooseSize(shaped, format, box);
  ShapedText::Lines broken = BreakAt(shaped, format, box, size);
  layout.fontSize = size;
  layout.fits = Fits(broken, size, {box.width, box.height});
  layout.missing = shaped.Missing();
  if (alignment.x == 0.5f && format.wordWrap) broken = Balance(shaped, broken);
  layout.extent = broken.extent * size;

  float height = broken.extent.y;
  if (format.overflow == TextOverflow::Truncate) {
    const std::size_t whole = broken.lines.size();
    height = Truncate(shaped, broken.lines, height, (RoomIn(box, format, size).y + kSlack) / size);
    // The box may hold a line that the room kept spare below it does not.
    layout.fits = layout.fits && broken.lines.size() == whole;
  }
  const Vector2 anchor = box.PointAt(alignment);
  float top = anchor.y + (1 - alignment.y) * height * size;
  layout.bounds = {anchor.x, top, 0, 0};
  for (const ShapedText::Line& line : broken.lines) {
    const float baseline = top - (shaped.HeightOf(line) / 2 + kBaselineDrop * line.scale) * size;
    const float left = anchor.x - alignment.x * line.width * size;
    PlaceLine(shaped, line, {left, baseline}, layout);
    top -= (shaped.HeightOf(line) + shaped.LineGap()) * size;
    layout.bounds = Rect::FromEdges(std::min(layout.bounds.x, left), top + shaped.LineGap() * size,
                                    std::max(layout.bounds.XMax(), left + line.width * size),
                                    layout.bounds.YMax());
  }
  return layout;
}

Vector2 MeasureText(std::string_view text, const TextFormat& format, float width) {
  if (text.empty()) return {};
  const ShapedText shaped(text, format);
  const float size = format.fontSize;
  const Vector2 spare = format.spare * size;
  return BreakWithin(shaped, format, width, size).extent * size + spare;
}

}  // namespace tl
