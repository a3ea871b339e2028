#pragma once

// How the floor and the game are measured, so that both are measured alike.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tl {

inline constexpr int kBenchWidth = 1920, kBenchHeight = 1080;

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// The most that has been resident at once, in MiB.
inline double PeakMemory() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kibibytes;
  }
  return kibibytes / 1024;
}

/// The line that the benchmark waits for when it times a launch.
inline void AnnounceFirstFrame() {
  std::puts("drawn");
  std::fflush(stdout);
}

/// Holds a loop to 60 frames a second, so that work in the background gets the time that it would
/// get in play, and no more.
class Pacer {
 public:
  void Wait() {
    due_ = std::max(due_ + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::steady_clock::time_point due_;
};

}  // namespace tl
