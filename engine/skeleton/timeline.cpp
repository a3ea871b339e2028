/*
 * Works out a property's value at a given time and writes it into a pose. `Apply` overwrites what
 * the pose holds, so where several timelines touch the same field the last one applied wins: a
 * Color timeline also sets the alpha that an Alpha timeline has written.
 */
#include "engine/skeleton/timeline.h"

#include <algorithm>

namespace tl {
namespace {

float Eased(KeyEase ease, float t) {
  constexpr float kOvershoot = 1.7f;  // goes a tenth of the way too far
  const float left = 1 - t;
  switch (ease) {
    case KeyEase::smooth:
      return t * t * (3 - 2 * t);
    case KeyEase::in:
      return t * t;
    case KeyEase::out:
      return 1 - left * left;
    case KeyEase::back:
      // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it is 1 + 0.25 * (0.85 - 0.5) =
      // 1.0875.
      return 1 + left * left * (kOvershoot * t - left);
    case KeyEase::step:
      // Holds the earlier key's value; at the next key's own time the search in `Evaluate` has
      // moved past it.
      return 0;
    case KeyEase::linear:
      break;
  }
  return t;
}

}  // namespace

Timeline::Value Timeline::Evaluate(float time) const {
  Value value;
  if (keys.empty()) {
    // The phase counts in whole turns, so 0.25 starts the wave at its peak.
    const float swing = std::sin(2 * Mathf::kPi * (time / wave.period + wave.phase));
    for (std::size_t i = 0; i < value.size(); ++i) {
      value[i] = wave.centre[i] + wave.amplitude[i] * swing;
    }
    return value;
  }

  // Finds the first key later than `time`, so a key counts from its exact moment and the last of
  // several at one time wins. The two keys used below thus never share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  // The ease belongs to the key being approached. With keys at 1 and 3, time 1.5 gives t = 0.25,
  // and smooth turns it into 0.0625 * 2.5 = 0.156.
  const float share = Eased(next->ease, Mathf::InverseLerp(last.time, next->time, time));
  for (std::size_t i = 0; i < value.size(); ++i) {
    value[i] = last.value[i] + (next->value[i] - last.value[i]) * share;
  }
  return value;
}

void Timeline::Apply(float time, Pose& pose) const {
  const Value value = Evaluate(time);
  switch (property) {
    case Property::Move:
      pose.bones.at(target).move = {value[0], value[1]};
      break;
    case Property::Turn:
      pose.bones.at(target).turn = value[0];
      break;
    case Property::Scale:
      pose.bones.at(target).scale = {value[0], value[1]};
      break;
    case Property::Color:
      pose.slots.at(target).color = {value[0], value[1], value[2], value[3]};
      break;
    case Property::Alpha:
      // Leaves red, green and blue as the pose has them.
      pose.slots.at(target).color.a = value[0];
      break;
    case Property::Attachment:
      // Indices travel as floats; -1 arrives as `SlotPose::kHidden`.
      pose.slots.at(target).attachment = Mathf::RoundToInt(value[0]);
      break;
  }
}

}  // namespace tl
