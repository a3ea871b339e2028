#include "engine/services/random.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/static.h"
#include "engine/services/date_time.h"

namespace tl {
namespace {

struct Shared {
  SeededRandom generator{DateTime::Now().Ticks()};
};
Static<Shared> shared;

/// The span is counted in doubles, since it may not fit an int.
int Towards(int from, int to, double fraction) {
  const double span = static_cast<double>(to) - from;
  return static_cast<int>(from + static_cast<std::int64_t>(span * fraction));
}

}  // namespace

int SeededRandom::Next(int min, int max) {
  if (max < min) throw std::out_of_range(fmt::format("no number lies in {}..{}", min, max));
  return Towards(min, max, NextDouble());
}

double SeededRandom::NextDouble() {
  // SplitMix64: neighbouring seeds give unrelated sequences.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) { return Towards(min, max, shared->generator.NextDouble()); }

float Random::Range(float min, float max) {
  const double fraction = shared->generator.NextDouble();
  return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

}  // namespace tl
