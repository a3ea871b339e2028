/*
 * Decides whether the player may play now and keeps the count of seconds played in the
 * preferences. Guests have a counter of their own, and Counter() picks by the guest flag at each
 * call. Limits and remaining time are worked out from the settings and that count, and
 * MayPlayNow() reads neither.
 */
#include "regulation/rules/play_time_rules.h"

#include "engine/core/debug.h"
#include "engine/services/date_time.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/anti_setting.h"
#include "regulation/rules/player_identity.h"
#include "regulation/rules/saturate.h"

namespace tl {
namespace {

namespace Prefs = AntiAddictionPrefs;

// Stands for 20:00 to 20:59. The texts take their hours from playStartHour and playEndHour, so a
// change here needs one there.
constexpr int kPlayHour = 20;
constexpr int kSecondsPerMinute = 60;

Prefs::StoredInt Counter() {
  return PlayerIdentity::IsGuest() ? Prefs::GuestPlayedSeconds : Prefs::PlayedSecondsToday;
}

int MinutesRoundedUp(int seconds) {
  return seconds / kSecondsPerMinute + (seconds % kSecondsPerMinute > 0 ? 1 : 0);
}

}  // namespace

bool PlayTimeRules::MayPlayNow(bool holiday) {
  if (PlayerIdentity::IsGuest()) return true;
  const DateTime now = DateTime::Now();
  const DayOfWeek day = now.GetDayOfWeek();
  const bool weekend =
      day == DayOfWeek::Friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
  return (holiday || weekend) && now.Hour() == kPlayHour;
}

int PlayTimeRules::PlayedSeconds() { return Counter().Get(); }

void PlayTimeRules::SetPlayedSeconds(int seconds) { Counter().Set(seconds); }

int PlayTimeRules::PlayedMinutes() { return PlayedSeconds() / kSecondsPerMinute; }

void PlayTimeRules::AddPlayedSeconds(int seconds) {
  // Must come first, or the seconds would be added to an earlier day's count and then wiped by the
  // next check.
  NewDayCheck();
  SetPlayedSeconds(Saturate(std::int64_t{PlayedSeconds()} + seconds));
  Prefs::Save();
}

void PlayTimeRules::NewDayCheck() {
  const DateTime today = DateTime::Today();
  const auto last = DateTime::TryParse(Prefs::LastPlayDate.Get());
  // A stored text that is no date counts as another day. The guest counter is not reset below.
  if (last && last->Date() == today) return;
  Debug::Log("regulation: a new day of play begins");
  Prefs::LastPlayDate.Set(today.ToDateString());
  Prefs::PlayedSecondsToday.Set(0);
  Prefs::Save();
}

int PlayTimeRules::LimitSeconds() const {
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  if (PlayerIdentity::IsGuest()) return SecondsIn(setting->guestMinutes);
  if (PlayerIdentity::IsAdult()) return 0;
  return SecondsIn(isHoliday ? setting->holidayMinutes : setting->workdayMinutes);
}

int PlayTimeRules::LimitMinutes() const { return MinutesRoundedUp(LimitSeconds()); }

int PlayTimeRules::RemainingSeconds() const {
  // With a limit of 5400 and 119 seconds played, 5281 are left, which RemainingMinutes() rounds up
  // to 89, while PlayedMinutes() rounds down to 1: together the full 90.
  return std::max(0, Saturate(std::int64_t{LimitSeconds()} - PlayedSeconds()));
}

int PlayTimeRules::RemainingMinutes() const { return MinutesRoundedUp(RemainingSeconds()); }

int PlayTimeRules::SecondsIn(int minutes) {
  return Saturate(std::int64_t{minutes} * kSecondsPerMinute);
}

}  // namespace tl
