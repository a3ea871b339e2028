#pragma once

#include <cstdint>

namespace tl {

/// The device that tells the time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Steady, from any origin.
  virtual double Seconds() const = 0;

  /// What the calendar and the clock on the wall show: local time, counted in microseconds from
  /// 1970-01-01 00:00.
  virtual std::int64_t LocalMicroseconds() const = 0;
};

}  // namespace tl
