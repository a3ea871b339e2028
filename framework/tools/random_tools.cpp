/*
 * Draws random numbers from three sources: the engine's shared generator, the system's
 * cryptographic one, and a new seeded generator for each call. The HelperUtils ranges use the
 * first, SecureRandomInt the second, and the CommonTools functions the third.
 */
#include "framework/tools/random_tools.h"

#include <array>
#include <bit>
#include <limits>

#include "engine/services/date_time.h"
#include "engine/services/operating_system.h"
#include "engine/services/random.h"
#include "framework/tools/generic_tools.h"

namespace tl {

namespace HelperUtils {

int RandomRange(int min, int max) { return min == max ? min : Random::Range(min, max); }
float RandomRange(float min, float max) { return min == max ? min : Random::Range(min, max); }

int RandomRangeInclusive(int min, int max) {
  if (min == max) return min;
  // The engine leaves out the upper bound for ints, so 1 to 6 is asked for as 1 to 7. At the
  // largest int, adding 1 would overflow, so the bound is passed as it is and cannot be drawn.
  return Random::Range(min, max < std::numeric_limits<int>::max() ? max + 1 : max);
}

float RandomRangeInclusive(float min, float max) {
  return min == max ? min : Random::Range(min, max + 1);
}

int SecureRandomInt(int max) {
  std::array<std::uint8_t, sizeof(int)> bytes{};
  FillSecureRandom(bytes);
  const int value = std::bit_cast<int>(bytes);
  // A remainder keeps the sign of the value, so a max of 10 gives -9..9. The case of -1 is
  // answered directly, because dividing the smallest int by it overflows.
  return max == 0 ? value : max == -1 ? 0 : value % max;
}

std::vector<int>& ShuffleInts(std::vector<int>& values) { return GenericTools::Shuffle(values); }

}  // namespace HelperUtils

namespace CommonTools {
namespace {

SeededRandom Generator(int seed) { return SeededRandom(seed != 0 ? seed : TickSeed()); }

}  // namespace

int TickSeed() {
  const std::int64_t ticks = DateTime::Now().Ticks();
  // The high half is folded into the low one before the cast, which keeps only 32 bits.
  return static_cast<int>(ticks | ticks >> 32);
}

// The generator lives for one call, so repeating a call with the same seed other than 0 gives the
// same number, not the next in a sequence.
int RandomInt(int min, int max, int seed) { return Generator(seed).Next(min, max); }

float RandomFloat(float min, float max, int seed) {
  return min + (max - min) * static_cast<float>(Generator(seed).NextDouble());
}

}  // namespace CommonTools

}  // namespace tl
