#pragma once

#include <cstdint>

namespace tl {

/// Pseudo-random numbers: the same sequence for the same seed, on every machine.
class SeededRandom {
 public:
  explicit SeededRandom(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed)) {}

  /// min <= result < max, or `min` when they are equal. Throws when `max` is the smaller.
  int Next(int min, int max);
  /// 0 <= result < 1.
  double NextDouble();

 private:
  std::uint64_t state_;
};

/// The run's shared generator, seeded from the calendar on first use.
namespace Random {

/// From `min` towards `max`, which is left out unless the two are equal.
int Range(int min, int max);
/// Between the two, either included.
float Range(float min, float max);

}  // namespace Random

}  // namespace tl
