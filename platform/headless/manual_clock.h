#pragma once

#include "engine/core/clock.h"

namespace tl {

/// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return seconds_; }
  std::int64_t LocalMicroseconds() const override { return local_; }

  void Advance(double seconds) {
    seconds_ += seconds;
    local_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5);
  }

  /// Sets the calendar; the steady time is not affected.
  void SetLocalMicroseconds(std::int64_t local) { local_ = local; }

 private:
  double seconds_ = 0;
  std::int64_t local_ = 1'780'488'000'000'000;  // Wednesday 2026-06-03, noon
};

}  // namespace tl
