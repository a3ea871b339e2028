#pragma once

#include <string>
#include <string_view>

/// Checks the form of a name and of a resident identity number (GB 11643-1999), and reads what the
/// number tells. Any bytes may be passed.
namespace tl::IdCardValidator {

/// It reads as no date, so that it never makes a player an adult.
inline constexpr std::string_view kDefaultBirthDate = "unknown";

/// Two name characters or more, of which one at least is a letter: dots alone are no name.
bool IsValidName(std::string_view name);
/// One letter of any script, however rare, a combining mark, or the dot that parts a transcribed
/// name. Digits, spaces, signs, and control and private-use characters are none.
bool IsNameChar(std::string_view character);

bool IsValidIdNumber(std::string_view number);
bool IsValidId18(std::string_view number);
/// The older form, which has no century and no check character.
bool IsValidId15(std::string_view number);

/// "1990-01-31", or "90-01-31" from the older form; the default where the number holds no date.
std::string BirthDateFromId(std::string_view number);
/// Throws std::invalid_argument when the number has no sequence code.
std::string GenderFromId(std::string_view number);

}  // namespace tl::IdCardValidator
