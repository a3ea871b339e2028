/*
 * Runs the test player's game on desktop devices and measures its frames. Time points frames_ at a
 * list of its own while the given work plays, and Frame adds to whatever list is set, so frames
 * outside Time run without being recorded.
 */
#include "bench/bench.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/device.h"
#include "tests/support/driver_libraries.h"

namespace tl {

Bench::Bench() { PinDriverLibraries(); }

void Bench::ProvideDevices() {
  Player::ProvideDevices();
  // Comes before the calls below, which put the test's own devices back over the machine's.
  machine_.Provide();
  // What makes a run repeat itself, and an error fail it, stays the test's.
  Device<DeviceProfile>::Provide(profile);
  Device<Clock>::Provide(clock);
  Device<LogDevice>::Provide(log);
  Device<GraphicsDevice>::Provide(device_);
}

void Bench::Frame() {
  constexpr double kHurriedSeconds = 0.1;
  hurried ? clock.Advance(kHurriedSeconds) : pacer_.Wait();
  // The pacer's wait stays outside the measure. Inside, glFinish blocks until the drawing is done,
  // so that it counts too. With drawing suspended, the game's step alone is timed and still
  // recorded.
  const double milliseconds = MillisecondsOf([this] {
    Player::Frame();
    if (device_.suspended) return;
    window_.Swap();
    glFinish();
  });
  if (frames_) frames_->push_back(milliseconds);
}

Bench::Timing Bench::Time(const std::function<void()>& play) {
  std::vector<double> frames;
  frames_ = &frames;
  play();
  frames_ = nullptr;
  // The work must take at least one frame: an empty list has neither a median nor a maximum.
  return {Median(frames), std::ranges::max(frames)};
}

void Bench::Report(std::string_view figure, double value, std::string_view unit, double limit) {
  fmt::print("{:<58}{:>9.2f} {:<7} limit {:>7.2f}  {}\n", figure, value, unit, limit,
             value <= limit ? "met" : "MISSED");
  std::fflush(stdout);
}

void Bench::ReportAgainst(std::string_view figure, double value, std::string_view unit,
                          double floor, double times) {
  // A value of 12 ms against a floor of 8 and 1.5 times reads "1.50 floors of 8.0" with a limit of
  // 12.00, which is met.
  Report(fmt::format("{} ({:.2f} floors of {:.1f})", figure, value / floor, floor), value, unit,
         floor * times);
}

}  // namespace tl
