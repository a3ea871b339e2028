#include "regulation/identity/id_card_validator.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/unicode_classes.h"
#include "engine/services/date_time.h"

namespace tl::IdCardValidator {
namespace {

// A number is a place, a birth date, a sequence code and, in the long form, a check character.
constexpr std::size_t kLongLength = 18;
constexpr std::size_t kShortLength = 15;
constexpr std::size_t kRegionDigits = 2;
constexpr std::size_t kPlaceDigits = 6;
constexpr std::size_t kMonthAndDayDigits = 4;
constexpr std::size_t kSequenceDigits = 3;

constexpr std::string_view kRegions =
    "11,12,13,14,15,21,22,23,31,32,33,34,35,36,37,41,42,43,44,45,46,50,51,52,53,54,61,62,63,64,65,"
    "71,81,82,83";
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";  // by the remainder of the sum

// The dots that part a transcribed name, as keyboards write them, and the ideograph for zero.
constexpr std::u32string_view kNameMarks = U"·•‧・〇";

/// A letter of any script. The planes of rare ideographs count whole, for Unicode keeps adding to
/// them, and a name written with one newer than the letter table is still a name.
bool IsNameLetter(char32_t character) {
  constexpr char32_t kFirstRareIdeograph = 0x20000, kLastRareIdeograph = 0x3FFFD;
  const bool noncharacter = (character & 0xFFFE) == 0xFFFE;
  return IsLetter(character) ||
         (character >= kFirstRareIdeograph && character <= kLastRareIdeograph && !noncharacter);
}

/// A letter with the marks that it may carry, or one of the marks of a name. This leaves out
/// control, format and private-use characters: the last mean nothing outside the system that gave
/// them out.
bool IsNameCharacter(char32_t character) {
  return IsNameLetter(character) || IsCombiningMark(character) ||
         kNameMarks.find(character) != kNameMarks.npos;
}

bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; }

/// Empty unless the number has one of the two lengths.
std::string_view DateDigits(std::string_view number) {
  if (number.size() != kLongLength && number.size() != kShortLength) return {};
  const std::size_t yearDigits = number.size() == kLongLength ? 4 : 2;
  return number.substr(kPlaceDigits, yearDigits + kMonthAndDayDigits);
}

bool HasRegionAndDate(std::string_view number) {
  return kRegions.find(number.substr(0, kRegionDigits)) != kRegions.npos &&
         DateTime::TryParse(BirthDateFromId(number));
}

}  // namespace

bool IsValidName(std::string_view name) {
  const std::u32string characters = ToUtf32(name);
  return characters.size() > 1 && std::ranges::all_of(characters, IsNameCharacter) &&
         std::ranges::any_of(characters, IsNameLetter);
}

bool IsNameChar(std::string_view character) {
  const std::u32string characters = ToUtf32(character);
  return characters.size() == 1 && IsNameCharacter(characters[0]);
}

bool IsValidIdNumber(std::string_view number) { return IsValidId18(number) || IsValidId15(number); }

bool IsValidId18(std::string_view number) {
  const std::string_view digits = number.substr(0, std::size(kWeights));
  if (number.size() != kLongLength || !IsDigits(digits) || !HasRegionAndDate(number)) return false;
  std::size_t sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    sum += static_cast<std::size_t>((digits[i] - '0') * kWeights[i]);
  }
  const char check = number.back() == 'X' ? 'x' : number.back();
  return check == kCheckCharacters[sum % kCheckCharacters.size()];
}

bool IsValidId15(std::string_view number) {
  return number.size() == kShortLength && IsDigits(number) && HasRegionAndDate(number);
}

std::string BirthDateFromId(std::string_view number) {
  const std::string_view date = DateDigits(number);
  if (date.empty() || !IsDigits(date)) return std::string(kDefaultBirthDate);
  const std::size_t month = date.size() - kMonthAndDayDigits;
  return fmt::format("{}-{}-{}", date.substr(0, month), date.substr(month, 2),
                     date.substr(month + 2));
}

std::string GenderFromId(std::string_view number) {
  const std::string_view date = DateDigits(number);
  const auto sequence =
      date.empty() ? std::nullopt
                   : TryParseInt(number.substr(kPlaceDigits + date.size(), kSequenceDigits));
  // The message leaves the number out, as it may be logged.
  if (!sequence) throw std::invalid_argument("the identity number has no sequence code");
  return *sequence % 2 == 0 ? "女" : "男";
}

}  // namespace tl::IdCardValidator
