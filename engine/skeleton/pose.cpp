/*
 * Blends two poses of the same skeleton, matching bones and slots by index.
 */
#include "engine/skeleton/pose.h"

namespace tl {

void Pose::BlendFrom(const Pose& earlier, float weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& from = earlier.bones.at(i);
    BonePose& bone = bones[i];
    bone.move = Lerp(from.move, bone.move, weight);
    // The remainder lies within 180 degrees of zero, so a bone turns the short way: from 350 to 10
    // at weight 0.5 it is -20, and the result is 10 - 10 = 0.
    bone.turn += std::remainder(from.turn - bone.turn, 360.0f) * (1 - weight);
    bone.scale = Lerp(from.scale, bone.scale, weight);
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].color = Lerp(earlier.slots.at(i).color, slots[i].color, weight);
  }
}

}  // namespace tl
