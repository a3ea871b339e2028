#pragma once

#include <vector>

namespace tl {

struct Keyframe {
  float time = 0, value = 0;
  float inTangent = 0, outTangent = 0;  // value per unit of time
};

/// A value over time: Hermite segments between keys, level before the first and after the last.
/// A curve without keys stands for no curve.
struct AnimationCurve {
  std::vector<Keyframe> keys;  // by rising time

  /// From (0, 0) to (1, 1).
  static AnimationCurve Linear() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }

  explicit operator bool() const { return !keys.empty(); }
  float Evaluate(float time) const;
};

}  // namespace tl
