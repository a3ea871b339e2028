/*
 * Derives who is playing from the guest flag and the birth date in the preferences, anew at each
 * call.
 */
#include "regulation/rules/player_identity.h"

#include "regulation/anti_addiction_prefs.h"
#include "regulation/identity/age_utility.h"

namespace tl {
namespace {

namespace Prefs = AntiAddictionPrefs;

constexpr int kAdultAge = 18;

}  // namespace

bool PlayerIdentity::IsGuest() { return Prefs::IsGuest.Get(); }

// The birth date need not read as a date to count here.
bool PlayerIdentity::HasIdentity() { return IsGuest() || !Prefs::BirthDate.Get().empty(); }

int PlayerIdentity::CurrentAge() {
  const auto birth = DateTime::TryParse(Prefs::BirthDate.Get());
  return birth ? AgeUtility::Age(*birth) : kUnknownAge;
}

// An unknown age is -1, so such a player counts as a minor.
bool PlayerIdentity::IsAdult() { return CurrentAge() >= kAdultAge; }

void PlayerIdentity::ClearRealName() {
  Prefs::BirthDate.Set("");
  Prefs::Save();
}

}  // namespace tl
