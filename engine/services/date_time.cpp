#include "engine/services/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"

namespace tl {
namespace {

namespace chrono = std::chrono;
using Micros = chrono::microseconds;

constexpr int kTicksPerMicrosecond = 10;
constexpr int kFirstShortYearOfLastCentury = 30;

std::optional<Micros> Compose(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date).time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
         chrono::seconds(second);
}

chrono::sys_days DayOf(std::int64_t moment) {
  return chrono::sys_days(chrono::floor<chrono::days>(Micros(moment)));
}

chrono::year_month_day DateOf(std::int64_t moment) { return DayOf(moment); }

chrono::hh_mm_ss<Micros> TimeOf(std::int64_t moment) {
  return chrono::hh_mm_ss<Micros>(Micros(moment) - DayOf(moment).time_since_epoch());
}

/// -1, which no part of a date can be, for anything but digits.
int Digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == text.npos ? TryParseInt(text).value_or(-1) : -1;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto moment = Compose(year, month, day, hour, minute, second);
  if (!moment) {
    throw std::out_of_range(
        fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  microseconds_ = moment->count();
}

DateTime DateTime::Now() { return DateTime(Device<Clock>::Get().LocalMicroseconds()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string dashed = ReplaceAll(Trim(text), "/", "-");
  const auto halves = Split(dashed, ' ');
  const auto date = Split(halves[0], '-');
  const auto time = Split(halves.size() > 1 ? halves[1] : "0:0", ':');
  if (halves.size() > 2 || date.size() != 3 || time.size() < 2 || time.size() > 3) {
    return std::nullopt;
  }

  int year = Digits(date[0]);
  if (year >= 0 && date[0].size() <= 2) year += year < kFirstShortYearOfLastCentury ? 2000 : 1900;
  const auto moment = Compose(year, Digits(date[1]), Digits(date[2]), Digits(time[0]),
                              Digits(time[1]), time.size() == 3 ? Digits(time[2]) : 0);
  return moment ? std::optional(DateTime(moment->count())) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(DateOf(microseconds_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{DateOf(microseconds_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{DateOf(microseconds_).day()}); }
int DateTime::Hour() const { return static_cast<int>(TimeOf(microseconds_).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOf(microseconds_).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOf(microseconds_).seconds().count()); }

DayOfWeek DateTime::GetDayOfWeek() const {
  return static_cast<DayOfWeek>(chrono::weekday(DayOf(microseconds_)).c_encoding());
}

DateTime DateTime::Date() const {
  return DateTime(Micros(DayOf(microseconds_).time_since_epoch()).count());
}

std::int64_t DateTime::Ticks() const {
  return (microseconds_ - DateTime(1, 1, 1).microseconds_) * kTicksPerMicrosecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const {
  return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

}  // namespace tl
