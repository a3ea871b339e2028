#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of local time, in the years 1 to 9999.
class DateTime {
 public:
  /// Throws std::out_of_range when there is no such moment.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  /// "2026-06-03", perhaps followed by " 20:15" or " 20:15:30"; slashes serve as well as dashes. A
  /// year of two digits lies in 1930 to 2029.
  static std::optional<DateTime> TryParse(std::string_view text);

  int Year() const;
  int Month() const;  // from 1
  int Day() const;    // of the month, from 1
  int Hour() const;
  int Minute() const;
  int Second() const;
  DayOfWeek GetDayOfWeek() const;

  /// The midnight that began the day.
  DateTime Date() const;

  /// Units of 100 ns since the year 1 began.
  std::int64_t Ticks() const;
  /// As the `Clock` counts.
  std::int64_t LocalMicroseconds() const { return microseconds_; }

  std::string ToString() const;      // "2026-06-03 20:15:30"
  std::string ToDateString() const;  // "2026-06-03"

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t microseconds) : microseconds_(microseconds) {}

  std::int64_t microseconds_ = 0;
};

}  // namespace tl
