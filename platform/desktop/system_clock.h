#pragma once

#include "engine/core/clock.h"

namespace tl {

/// The machine's own clock, in its own time zone.
class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  std::int64_t LocalMicroseconds() const override;
};

}  // namespace tl
