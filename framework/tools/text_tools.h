#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"

// Cutting, joining and converting text.

namespace tl {

namespace CommonTools {

/// With zeros in front, up to `length` characters.
std::string PadNumber(int value, int length);

}  // namespace CommonTools

namespace HelperUtils {

/// A marker that does not occur counts as lying one character before the text. A cut that falls
/// outside the text throws std::out_of_range.
std::string TextAfter(std::string_view text, std::string_view marker);
std::string TextAfterLast(std::string_view text, std::string_view marker);
/// Both markers are looked for from the beginning.
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end);

std::string JoinNumbers(const std::vector<int>& numbers);

/// The characters of a text, or of a number's or an object's text form.
std::u32string CharsOf(std::string_view text);
inline std::u32string CharsOf(int number) { return CharsOf(std::to_string(number)); }
template <class T>
auto CharsOf(const T& object) -> decltype(CharsOf(object.ToString())) {
  return CharsOf(object.ToString());
}

/// UTF-8. A byte that is not valid becomes U+FFFD.
std::vector<std::uint8_t> TextToBytes(std::string_view text);
std::string BytesToText(const std::vector<std::uint8_t>& bytes);

/// The number itself when no member has it.
inline std::string EnumName(int value, const EnumTable& members) { return members.NameOf(value); }

}  // namespace HelperUtils

}  // namespace tl
