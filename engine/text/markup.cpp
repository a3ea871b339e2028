/*
 * Turns tagged text into exactly one `MarkedCharacter` per input character, so an index into the
 * result is also an index into the text. `ReadMarkup` offers each short bracketed stretch to
 * `OpenTags`, which either changes its state or refuses it as plain text. Each kind of tag has its
 * own stack, so tags of different kinds may close in any order.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/core/strings.h"

namespace tl {
namespace {

// Counts both brackets, and bounds the search made at each `<`.
constexpr std::size_t kLongestTag = 24;

std::optional<Color32> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so `#12G456` ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // Six digits gain an opaque alpha at the low end: FF8000 becomes FF8000FF, and both forms unpack
  // alike.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return Color32{byte(24), byte(16), byte(8), byte(0)};
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
  const bool percent = text.ends_with('%');
  const std::optional<int> number = TryParseInt(text.substr(0, text.size() - percent));
  if (!number || *number <= 0 || fontSize <= 0) return {};
  // In a text of size 20, `40` gives 2 and `80%` gives 0.8. Nested sizes do not multiply; the
  // innermost one counts.
  return static_cast<float>(*number) / (percent ? 100 : fontSize);
}

/// The tags that are open at one place in the text.
class OpenTags {
 public:
  /// False when `tag` is none of ours. A closing tag with nothing to close is dropped.
  bool Apply(std::string_view tag, float fontSize) {
    if (tag == "b") return Open(bold_, std::optional(true));
    if (tag == "/b") return Close(bold_);
    if (tag.starts_with("color=")) return Open(colors_, ParseColor(ValueOf(tag)));
    if (tag == "/color") return Close(colors_);
    if (tag.starts_with("size=")) return Open(scales_, ParseScale(ValueOf(tag), fontSize));
    return tag == "/size" && Close(scales_);
  }

  MarkedCharacter Mark(char32_t code) const {
    MarkedCharacter marked{.code = code, .bold = !bold_.empty()};
    if (!scales_.empty()) marked.scale = scales_.back();
    if (!colors_.empty()) marked.color = colors_.back();
    return marked;
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  // A value that failed to parse leaves the stack alone and returns false, so the tag is shown as
  // text.
  template <class V>
  static bool Open(std::vector<V>& stack, std::optional<V> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class V>
  static bool Close(std::vector<V>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  std::vector<bool> bold_;
  std::vector<Color32> colors_;
  std::vector<float> scales_;
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::u32string_view text, float fontSize) {
  std::vector<MarkedCharacter> marked;
  OpenTags open;
  while (!text.empty()) {
    const std::size_t close = text[0] == U'<' ? text.substr(0, kLongestTag).find(U'>') : text.npos;
    if (close != text.npos && open.Apply(ToUtf8(text.substr(1, close - 1)), fontSize)) {
      for (char32_t code : text.substr(0, close + 1)) marked.push_back({code, true});
      text.remove_prefix(close + 1);
    } else {
      marked.push_back(open.Mark(text[0]));
      // Only one character is consumed, so in `<<b>` the first bracket is shown and the tag after
      // it still works.
      text.remove_prefix(1);
    }
  }
  return marked;
}

}  // namespace tl
