/*
 * Works out ages from calendar dates and turns seconds into fractional minutes.
 */
#pragma once

#include <utility>

#include "engine/services/date_time.h"

/// Ages as of today, in full years.
namespace tl::AgeUtility {

inline int Age(const DateTime& birth) {
  const DateTime today = DateTime::Today();
  // Pairs compare the month first, then the day: someone born on 20 May 2010 is 17 on 19 May 2028
  // and 18 a day later.
  const bool birthdayToCome =
      std::pair(today.Month(), today.Day()) < std::pair(birth.Month(), birth.Day());
  return today.Year() - birth.Year() - (birthdayToCome ? 1 : 0);
}

inline bool IsAtLeast(const DateTime& birth, int years) { return Age(birth) >= years; }

inline float SecondsToMinutes(int seconds) { return static_cast<float>(seconds) / 60; }

}  // namespace tl::AgeUtility
