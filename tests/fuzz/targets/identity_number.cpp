/*
 * Feeds one input to the name and identity number checks, then requires that a number accepted as
 * valid also yields a birth date and a gender.
 */
#include <stdexcept>

#include "engine/services/date_time.h"
#include "regulation/identity/age_utility.h"
#include "regulation/identity/id_card_validator.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {

/// What the player types into the real-name window, as a name and as an identity number.
void CheckIdentityNumber(std::string_view input) {
  FuzzRun run;
  // The answers are ignored; these calls just must not throw.
  IdCardValidator::IsValidName(input);
  IdCardValidator::IsNameChar(input);

  const bool valid = IdCardValidator::IsValidIdNumber(input);
  const std::string birth = IdCardValidator::BirthDateFromId(input);
  const std::optional<DateTime> date = DateTime::TryParse(birth);
  if (date) AgeUtility::Age(*date);
  std::optional<std::string> gender;
  // An invalid number may be refused with this exception; any other type still escapes and counts
  // as a failure.
  try {
    gender = IdCardValidator::GenderFromId(input);
  } catch (const std::invalid_argument&) {
  }
  if (!valid) return;
  Require(input.size() == 15 || input.size() == 18, "a valid number has one of the two lengths");
  Require(date.has_value(), "a valid number holds a birth date");
  Require(gender.has_value(), "a valid number holds a sequence code");
}

}  // namespace tl::fuzz
