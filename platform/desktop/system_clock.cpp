/*
 * Reads a steady clock for measuring spans and the wall clock for local time.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace tl {

double SystemClock::Seconds() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t SystemClock::LocalMicroseconds() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // At UTC+1 the offset is 3600 seconds, which adds 3,600,000,000 microseconds.
  return (std::int64_t{now.tv_sec} + local.tm_gmtoff) * 1'000'000 + now.tv_nsec / 1000;
}

}  // namespace tl
