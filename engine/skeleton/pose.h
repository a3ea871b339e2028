#pragma once

#include <vector>

#include "engine/core/color.h"

namespace tl {

/// How far a bone is from where it was drawn, about its pivot and within its parent.
struct BonePose {
  Vector2 move;    // design pixels
  float turn = 0;  // degrees, anticlockwise
  Vector2 scale = Vector2::kOne;
};

struct SlotPose {
  static constexpr int kHidden = -1;

  Color color = Color::kWhite;
  int attachment = 0;  // among the slot's attachments, its own being the first
};

/// All that an animation can change in a skeleton, in the order of the skeleton's data.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  /// Pulls this pose back toward `earlier`, so that only `weight` of the difference remains.
  /// Attachments do not blend.
  void BlendFrom(const Pose& earlier, float weight);
};

}  // namespace tl
