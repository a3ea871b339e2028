/*
 * Finds the two keys around a time and evaluates the cubic between them.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>

namespace tl {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // A time equal to a key's selects the segment that starts there, so span is above 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = next->value - from.value;
  const float leaving = from.outTangent * span;
  const float arriving = next->inTangent * span;
  // With tangents 0 and 2 and a rise of 1 over a span of 1, cubic is 0 and square is 1, giving t *
  // t.
  const float cubic = leaving + arriving - 2 * rise;
  const float square = rise - leaving - cubic;
  return from.value + t * (leaving + t * (square + t * cubic));
}

}  // namespace tl
