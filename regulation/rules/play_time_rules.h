#pragma once

namespace tl {

/// The side of `AntiAddictionManager` that knows when a minor may play, and keeps the account of
/// the time played. The limits only fill texts.
class PlayTimeRules {
 public:
  bool isHoliday = false;

  bool IsHoliday() const { return isHoliday; }
  /// Minors play from 20:00 to 21:00, Friday to Sunday and on holidays. Guests play at any time.
  bool IsOutsidePlayHours() const { return !MayPlayNow(isHoliday); }
  /// Whether, at this moment, it takes a holiday to let the player in.
  static bool DependsOnHoliday() { return MayPlayNow(true) != MayPlayNow(false); }

  /// Today's; for a guest, those of all days.
  static int PlayedSeconds();
  static void SetPlayedSeconds(int seconds);
  static int PlayedMinutes();
  /// Starts today's count, unless it has been started.
  static void NewDayCheck();

  /// 0 for an adult. Minutes are rounded up.
  int LimitSeconds() const;
  int LimitMinutes() const;
  int RemainingSeconds() const;
  int RemainingMinutes() const;

  static int SecondsIn(int minutes);

 protected:
  /// Books the seconds to the day on which they end, and saves.
  static void AddPlayedSeconds(int seconds);

 private:
  static bool MayPlayNow(bool holiday);
};

}  // namespace tl
