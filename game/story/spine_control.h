#pragma once

#include "game/story/spine_animation_implementation.h"
#include "game/story/state_controller.h"

namespace tl {

/// Listens to the `SkeletonAnimation` of its own object. Every enable restores its defaults.
class SpineControlBase : public SpineWrapper {
 public:
  static void Describe(Type<SpineControlBase>& type);

 protected:
  Ref<SkeletonPlayer> FindRenderer() const override;
  void OnEnable() override;
  void OnComplete(TrackEntry& entry) override;

 private:
  bool needsSetUp_ = true;
};

/// Switches a group of skeletons in the world between named states.
class SpineControl : public StateController<SpineControlBase, SpineAnimationImplementation> {
 public:
  bool applyOnStart = true;

  /// Restarts the state even if it is the current one. An unknown name is ignored.
  void SetState(const std::string& name);
  void SetStateIndex(int index);
  void ApplyState() { PlayStateOnChildren(); }

  static void Describe(Type<SpineControl>& type);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  bool skipFirstEnable_ = true;
};

}  // namespace tl
