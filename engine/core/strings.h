#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on text. All text in the engine is UTF-8.

namespace tl {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Decimal digits with an optional sign and white space around; none for anything else, or when
/// the number does not fit.
std::optional<int> TryParseInt(std::string_view text);

/// Throws std::invalid_argument, naming the text, where `TryParseInt` gives none.
int ParseInt(std::string_view text);

inline constexpr std::size_t kLongestQuote = 200;  // bytes

/// A text from outside, fit to be quoted on one line of the log: in double quotes, no more than
/// about its first `kLongestQuote` bytes, with line breaks, other control characters, quotes,
/// backslashes and bytes that are not UTF-8 escaped, so that it cannot pass for a line of its own.
std::string QuoteForLog(std::string_view text);

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Whether it is one of the code points kept for a program's own use, U+FFFF among them, which
/// are no characters to show.
bool IsNoncharacter(char32_t code);

/// The characters of a text. Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

}  // namespace tl
