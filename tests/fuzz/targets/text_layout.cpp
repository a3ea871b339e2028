#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/assets/resource_file.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "platform/freetype/freetype_fonts.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {
namespace {

/// Switches in the second byte of an input.
enum Switch : std::uint8_t { kWrap = 1, kRichText = 2, kBold = 4, kTruncate = 8 };
constexpr int kSpareShift = 4;  // two bits above the switches choose the room kept spare
/// Rooms kept spare: the default, none, an em each way as the labels on cards keep, and half an em.
constexpr Vector2 kSpares[] = {{0.5f, 0}, {0, 0}, {1, 1}, {0.5f, 0.5f}};
constexpr TextAnchor kAnchors[] = {
    TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
    TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
    TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};

/// A text in a box, as an input gives it. Its first eight bytes are the font (one of all that the
/// game ships), the switches, the alignment, the box's width and height, the size, the least size
/// that it may shrink to, and the spacing of characters and of lines; the rest is the text. A short
/// input has zeros for the bytes that it lacks.
struct Setting {
  TextFormat format;
  Rect box;
  Vector2 alignment;
  std::string_view text;

  explicit Setting(std::string_view input) {
    std::array<std::uint8_t, 8> bytes{};
    const std::size_t head = std::min(input.size(), bytes.size());
    std::copy_n(input.begin(), head, bytes.begin());
    text = input.substr(head);

    static const std::vector<std::string> fonts = ResourceFile::List("fonts", Font::kExtensions);
    format.font = Resources::Load<Font>(fonts.at(bytes[0] % fonts.size()));
    format.wordWrap = bytes[1] & kWrap;
    format.richText = bytes[1] & kRichText;
    format.bold = bytes[1] & kBold;
    format.overflow = bytes[1] & kTruncate ? TextOverflow::Truncate : TextOverflow::Overflow;
    format.spare = kSpares[bytes[1] >> kSpareShift & 3];
    alignment = PivotOf(kAnchors[bytes[2] % std::size(kAnchors)]);
    box = {0, 0, bytes[3] * 8.0f, bytes[4] * 4.0f};
    format.fontSize = 8 + bytes[5] / 2.0f;
    format.minFontSize = format.fontSize * bytes[6] / 256;
    format.characterSpacing = (bytes[7] & 15) * 2.0f;
    format.lineSpacing = (bytes[7] >> 4) * 3.0f;
  }
};

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(const Rect& r) { return IsFinite(r.Min()) && IsFinite(r.Size()); }

std::u32string Codes(const TextLayout& layout) {
  std::u32string codes;
  for (const PlacedCharacter& c : layout.characters) codes += c.code;
  return codes;
}

/// The promises of every layout: each character placed once and in order, as many as are shown, on
/// lines numbered in order that only a line feed or wrapping ends; finite numbers; the size that
/// the format allows.
void CheckLayout(const TextLayout& layout, std::u32string_view text, const TextFormat& format) {
  const bool shrinks = format.minFontSize > 0 && format.minFontSize < format.fontSize;
  Require(shrinks ? layout.fontSize >= format.minFontSize && layout.fontSize <= format.fontSize
                  : layout.fontSize == format.fontSize,
          "the text is set at its size, or shrunk no further than its least");
  Require(IsFinite(layout.extent) && IsFinite(layout.bounds), "the extent and bounds are finite");

  const std::u32string placed = Codes(layout);
  Require(text.starts_with(placed), "each character is placed once, in order");
  Require(placed.size() == text.size() || format.overflow == TextOverflow::Truncate,
          "every character of a text that is not truncated is placed");
  Require(text.empty() == placed.empty(), "the first line is always shown");
  Require(layout.lineCount == (placed.empty() ? 0 : layout.characters.back().line + 1),
          "the lines are counted");

  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    const PlacedCharacter& c = layout.characters[i];
    Require(IsFinite(c.pen) && std::isfinite(c.advance) && std::isfinite(c.size) && c.size > 0,
            "a character's place, advance and size are finite");
    Require(format.richText || c.size == layout.fontSize, "a plain text has one size");
    if (i == 0) {
      Require(c.line == 0, "the first line is line 0");
      continue;
    }
    const PlacedCharacter& before = layout.characters[i - 1];
    const bool fed = before.code == U'\n';
    Require(c.line == before.line + (fed ? 1 : 0) || (format.wordWrap && c.line == before.line + 1),
            "a line ends after a line feed, and elsewhere only where the text wraps");
  }
}

/// What truncating may change: it drops whole lines from the end, and only when they stick out.
void CheckTruncation(const TextLayout& truncated, const TextLayout& whole, const Setting& setting) {
  const std::size_t shown = truncated.characters.size();
  Require(shown == static_cast<std::size_t>(std::ranges::count_if(
                       whole.characters,
                       [&](const PlacedCharacter& c) { return c.line < truncated.lineCount; })),
          "truncating drops whole lines");
  for (std::size_t i = 0; i < shown; ++i) {
    const PlacedCharacter &kept = truncated.characters[i], &set = whole.characters[i];
    Require(kept.line == set.line && kept.pen.x == set.pen.x && kept.size == set.size,
            "truncating moves no character across, nor to another line");
  }
  if (truncated.lineCount == whole.lineCount) return;
  Require(!truncated.fits, "a text that is cut off does not fit");
  if (truncated.lineCount == 1) return;
  const float room = setting.box.height - setting.format.spare.y * truncated.fontSize;
  Require(truncated.bounds.height <= room + 0.01f + 1e-4f * setting.box.height,
          "the lines that truncating keeps fit the room in the box");
}

}  // namespace

/// Any text, in any of the game's fonts, set in a box: shaped, broken into lines, wrapped, shrunk,
/// truncated and measured as a label does.
void LayOutTextInABox(std::string_view input) {
  static FreeTypeFonts fonts;  // its faces are opened once, and outlast the runs
  FuzzRun run;
  Device<FontDevice>::Provide(fonts);
  const Setting setting(input);
  std::u32string text = ToUtf32(setting.text);
  std::ranges::replace_if(text, IsNoncharacter, kReplacementCharacter);  // as they are shown

  const TextLayout layout =
      LayOutText(setting.text, setting.format, setting.box, setting.alignment);
  CheckLayout(layout, text, setting.format);

  // The same text, not truncated, shows what truncating changed.
  const bool truncates = setting.format.overflow == TextOverflow::Truncate;
  TextFormat overflowing = setting.format;
  overflowing.overflow = TextOverflow::Overflow;
  const TextLayout whole =
      truncates ? LayOutText(setting.text, overflowing, setting.box, setting.alignment) : layout;
  if (truncates) {
    CheckLayout(whole, text, overflowing);
    CheckTruncation(layout, whole, setting);
  }
  if (setting.alignment.x == 0.5f && overflowing.wordWrap) {
    const TextLayout left =
        LayOutText(setting.text, overflowing, setting.box, {0, setting.alignment.y});
    Require(left.lineCount == whole.lineCount && left.fontSize == whole.fontSize,
            "centred lines are as many as those aligned left, at the same size");
  }

  const Vector2 inBox = MeasureText(setting.text, setting.format, setting.box.width);
  Require(IsFinite(inBox) && inBox.x >= 0 && inBox.y >= 0, "a measure is finite");
  const Vector2 measured = MeasureText(setting.text, setting.format);
  const TextLayout fitted =
      LayOutText(setting.text, overflowing, {0, 0, measured.x, measured.y}, {0, 1});
  const auto feeds = std::ranges::count(text, U'\n');
  const int paragraphs = static_cast<int>(feeds) + (text.empty() || text.back() == U'\n' ? 0 : 1);
  Require(
      fitted.fits && fitted.fontSize == setting.format.fontSize && fitted.lineCount == paragraphs,
      "a box of the text's measured size holds it whole, on a line to each paragraph");
}

}  // namespace tl::fuzz
