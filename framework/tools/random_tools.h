#pragma once

#include <vector>

// Random numbers.

namespace tl {

namespace HelperUtils {

/// From the engine's generator. Equal bounds draw nothing. `max` is left out for ints only.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

/// The same up to `max` + 1.
int RandomRangeInclusive(int min, int max);
float RandomRangeInclusive(float min, float max);

/// A signed value from the system's cryptographic source: whole for 0, else its remainder by `max`.
int SecureRandomInt(int max);

/// In place.
std::vector<int>& ShuffleInts(std::vector<int>& values);

}  // namespace HelperUtils

namespace CommonTools {

/// A seed from the calendar clock.
int TickSeed();

/// The first value, in min <= v < max, of a new generator. Seed 0 stands for `TickSeed`.
int RandomInt(int min, int max, int seed = 0);
float RandomFloat(float min, float max, int seed = 0);

}  // namespace CommonTools

}  // namespace tl
