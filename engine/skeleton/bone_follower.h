#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace tl {

class SkeletonPlayer;

/// Keeps its object on the pivot of a skeleton's bone, turned and scaled as the bone is. What
/// should ride on the bone, such as a text on a label, goes on this object or below it.
class BoneFollower : public Behaviour {
 public:
  Ref<SkeletonPlayer> skeleton;  // read when the follower is enabled; the nearest above by default
  std::string boneName;

  static void Describe(Type<BoneFollower>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
};

}  // namespace tl
