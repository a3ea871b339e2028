/*
 * Turns a text into characters with faces, advances and gaps, then fills lines of a given width
 * with them. The constructor does the work that does not depend on the width: it decodes, reads
 * tags, shapes, and marks the possible breaks if the text wraps. Break() only reads the result, so
 * it can be tried at many widths; it calls FillLine() again and again, each line starting where
 * the last one ended.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/font_device.h"
#include "engine/text/japanese_lines.h"

namespace tl {
namespace {

constexpr float kSpacesToATab = 4;

bool HasNoWidth(char32_t c) {
  return (c < U' ' && c != U'\t') || (c >= U'\u200B' && c <= U'\u200F') || c == U'\u2060' ||
         c == U'\u00AD' || c == U'\uFEFF';
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F' ||
         c == U'\u3000';
}

bool IsHangul(char32_t c) { return c >= U'\uAC00' && c <= U'\uD7A3'; }

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextFormat& format)
    : lineGap_(format.lineSpacing / 100) {
  std::u32string codes = ToUtf32(text);
  // Shown as a byte that is not UTF-8 is. U+FFFF, say, marks the end of a text in some libraries.
  std::ranges::replace_if(codes, IsNoncharacter, kReplacementCharacter);
  if (format.richText) {
    for (const MarkedCharacter& c : ReadMarkup(codes, format.fontSize)) characters_.push_back({c});
  } else {
    for (char32_t code : codes) characters_.push_back({{code}});
  }
  const AssetRef<Font> font = format.font ? format.font : Font::Default();
  lineHeight_ = font->lineHeight;
  Shape(*font, format);
  if (format.wordWrap) FindBreaks();
}

void ShapedText::Shape(const Font& font, const TextFormat& format) {
  const Character* previous = nullptr;
  for (Character& c : characters_) {
    // These keep no face and no advance, and `previous` passes over them, so two letters with a
    // colour tag between them are still kerned.
    if (c.isTag || HasNoWidth(c.code)) continue;
    const bool tab = c.code == U'\t';
    const char32_t shown = tab ? U' ' : c.code;
    Typeface& face = font.FaceFor(shown, format.bold || c.bold);
    if (!face.Has(shown)) missing_ += ToUtf8({&shown, 1});

    c.face = IsSpace(c.code) ? nullptr : &face;
    c.advance = face.Advance(shown) * c.scale * (tab ? kSpacesToATab : 1);
    c.gap = format.characterSpacing / 100;
    // Kerning needs both characters in one face. White space has none stored, so nothing is kerned
    // against a space before it.
    if (previous && previous->face == &face) c.gap += face.Kerning(previous->code, shown) * c.scale;
    previous = &c;
  }
}

void ShapedText::FindBreaks() {
  std::u32string codes;
  std::vector<Character*> shown;
  for (Character& c : characters_) {
    if (c.isTag) continue;
    codes += c.code;
    shown.push_back(&c);
  }
  const std::vector<bool> breaks = Device<FontDevice>::Get().LineBreaks(codes);
  const bool japanese = IsJapanese(codes);
  // The last character has no successor to test and stays unmarked. Writing i + 1 on the left
  // keeps an empty text from wrapping the unsigned size.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    // The general rules would break Korean between any two syllables, and Japanese between any two
    // characters but a few.
    const bool inKoreanWord = shown[i]->face && (IsHangul(codes[i]) || IsHangul(codes[i + 1]));
    shown[i]->mayBreakAfter =
        breaks[i] && !inKoreanWord && !MayNotBeginLine(codes[i + 1]) && !MayNotEndLine(codes[i]);
    shown[i]->splitsPhrase = japanese && !EndsPhrase(codes, i);
  }
}

bool ShapedText::MayBreakBefore(std::size_t index) const {
  if (MayNotBeginLine(characters_[index].code)) return false;
  for (std::size_t before = index; before-- > 0;) {
    if (!characters_[before].isTag) return !MayNotEndLine(characters_[before].code);
  }
  return true;
}

// Takes characters until one with ink would pass the width, then returns the line as it stood at
// the best break so far. White space may overhang, as the width grows only at ink. With advances
// of 1, no gaps and breaks after spaces, "ab cd ef" at width 5 reaches 7 at the "e" and returns
// "ab cd " with width 5. A line takes at least one character, however narrow the width, so Break()
// always moves on.
ShapedText::Line ShapedText::FillLine(std::size_t begin, float width, Lines& lines) const {
  Line line{begin, begin, 0, 0};
  std::optional<Line> atLastBreak, atLastPhraseEnd;
  float pen = 0;
  while (line.end < characters_.size()) {
    const Character& c = characters_[line.end];
    pen += (pen > 0 ? c.gap : 0) + c.advance;
    if (c.face && pen > width && line.width > 0) {
      // A phrase end wins even over a later break that would fill the line better. Only when there
      // is none does the line part a phrase, and that is counted.
      if (atLastPhraseEnd) return *atLastPhraseEnd;
      if (atLastBreak) {
        ++lines.splitPhrases;
        return *atLastBreak;
      }
      // No break fits: the word is broken where it runs out, or just after, by the same rules.
      lines.brokeWord = true;
      // Where the rules forbid a break here, the character is added all the same and the line
      // grows past the width.
      if (MayBreakBefore(line.end)) return line;
    }
    ++line.end;
    if (c.face) line.width = pen;
    if (!c.isTag) line.scale = std::max(line.scale, c.scale);
    if (c.code == U'\n') break;
    // A break after leading white space is not noted, or a long first word would leave a blank
    // line above it.
    if (c.mayBreakAfter && line.width > 0) {
      atLastBreak = line;
      if (!c.splitsPhrase) atLastPhraseEnd = line;
    }
  }
  return line;
}

ShapedText::Lines ShapedText::Break(float width) const {
  Lines result;
  for (std::size_t next = 0; next < characters_.size();) {
    const Line line = FillLine(next, width, result);
    result.extent.x = std::max(result.extent.x, line.width);
    // The gap goes between lines only: three lines of height 1.2 with a gap of 0.1 make 3.8.
    result.extent.y += HeightOf(line) + (result.lines.empty() ? 0 : lineGap_);
    result.lines.push_back(line);
    next = line.end;
  }
  return result;
}

}  // namespace tl
