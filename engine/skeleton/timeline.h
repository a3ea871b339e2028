#pragma once

#include <array>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/skeleton/pose.h"

namespace tl {

/// The way a value travels to a key. The members are spelt as in skeleton files.
NAMED_ENUM(KeyEase, smooth, linear, in, out, back, step);

/// One property of one bone or slot, over time: either keys, or a sine wave.
struct Timeline {
  enum class Property { Move, Turn, Scale, Color, Alpha, Attachment };

  /// The property uses as many of these, from the first, as it has numbers.
  using Value = std::array<float, 4>;

  struct Key {
    float time = 0;
    Value value{};
    KeyEase ease = KeyEase::smooth;
  };

  struct Wave {
    Value centre{}, amplitude{};
    float period = 1;  // seconds
    float phase = 0;   // periods
  };

  Property property = Property::Move;
  std::size_t target = 0;  // the index of the bone or the slot
  std::vector<Key> keys;   // by rising time; none for a wave
  Wave wave;

  /// Level before the first key and after the last.
  Value Evaluate(float time) const;
  void Apply(float time, Pose& pose) const;
};

}  // namespace tl
