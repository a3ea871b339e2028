/*
 * Trims, splits, replaces and parses text, and converts between UTF-8 and UTF-32. TakeCharacter is
 * the one decoder: ToUtf32 and QuoteForLog call it until their text is used up or, for a quote,
 * the length limit is reached. It consumes at least one byte per call, so those loops end even on
 * malformed input. Trim and Split return views, which are valid only as long as the caller's text.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/whole_number.h"

namespace tl {
namespace {

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const std::string_view whole = text;
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010, so 3
  // bytes. None means ASCII, and a single one marks a continuation byte, which cannot start a
  // character.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // Only one byte is dropped for now, so each failure below costs one byte and decoding resumes at
  // the next.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > whole.size()) return kReplacementCharacter;

  char32_t character = lead & (0x7Fu >> length);
  // Each further byte adds six bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
  for (const char byte : whole.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses overlong forms, such as C0 80 for zero, along with surrogates and values above the
  // Unicode range.
  if (character < kLeastOfLength[length] || character > 0x10FFFF || surrogate) {
    return kReplacementCharacter;
  }
  text = whole.substr(length);
  return character;
}

/// Whether a character would break the line or the terminal where it is shown.
bool IsControl(char32_t character) {
  constexpr char32_t kDelete = 0x7F, kLastC1 = 0x9F, kLineSeparator = 0x2028;
  constexpr char32_t kParagraphSeparator = 0x2029;
  return character < U' ' || (character >= kDelete && character <= kLastC1) ||
         character == kLineSeparator || character == kParagraphSeparator;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

// Inserted text is not searched again, so replacing `a` with `aa` ends. An empty `from` would
// match forever, hence the check in the loop condition.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) { return WholeNumber(Trim(text)); }

int ParseInt(std::string_view text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw std::invalid_argument("'" + std::string(text) + "' is not an integer");
}

std::string QuoteForLog(std::string_view text) {
  using Escape = std::pair<char32_t, std::string_view>;
  constexpr Escape kEscapes[] = {
      {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}, {'"', "\\\""}, {'\\', "\\\\"}};
  std::string quoted = "\"";
  std::string_view rest = text;
  // The limit counts bytes read, not bytes written, so escapes can make the quote longer. It is
  // tested before each character, so a character is never cut in half.
  while (!rest.empty() && text.size() - rest.size() < kLongestQuote) {
    const std::string_view before = rest;
    const char32_t character = TakeCharacter(rest);
    // The original bytes tell a real U+FFFD in the text, which is kept, from one that stands for a
    // bad byte, which is escaped.
    const std::string_view bytes = before.substr(0, before.size() - rest.size());
    const auto escape = std::ranges::find(kEscapes, character, &Escape::first);
    if (escape != std::end(kEscapes)) {
      quoted += escape->second;
    } else if (IsControl(character) || (character == kReplacementCharacter && bytes != "\uFFFD")) {
      for (const char byte : bytes) {
        quoted += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
      }
    } else {
      quoted += bytes;
    }
  }
  quoted += '"';
  if (!rest.empty()) quoted += fmt::format(" and {} bytes more", rest.size());
  return quoted;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The shift leaves the top bits for the lead byte: 0x20AC has two trailing bytes, so 0xE0 |
    // 0x2 gives E2, and the loop adds 82 and AC.
    text.push_back(static_cast<char>(kLeadBits[trailing] | c >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
      text.push_back(static_cast<char>(0x80 | (c >> 6 * i & 0x3F)));
    }
  }
  return text;
}

bool IsNoncharacter(char32_t code) {
  constexpr char32_t kFirstOfTheBlock = 0xFDD0, kLastOfTheBlock = 0xFDEF;
  // The mask ignores the lowest bit and the plane, so it matches the last two code points of every
  // plane, such as 0xFFFE and 0x1FFFF.
  return (code >= kFirstOfTheBlock && code <= kLastOfTheBlock) || (code & 0xFFFE) == 0xFFFE;
}

}  // namespace tl
