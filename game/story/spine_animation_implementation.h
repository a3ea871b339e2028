#pragma once

#include <map>

#include "game/story/spine_player.h"

namespace tl {

/// The player of a `SkeletonAnimation`, in the world.
class SpineAnimationImplementationBase : public SpinePlayer {
 public:
  using SpinePlayer::Play, SpinePlayer::PlayCurrent;
  using SpinePlayer::PlayReverse, SpinePlayer::PlayReverseCurrent;
  using SpinePlayer::ShiftSibling;

  static void Describe(Type<SpineAnimationImplementationBase>& type);

 protected:
  using SpinePlayer::OnEvent;

  Ref<SkeletonPlayer> FindRenderer() const override;
  void Start() override;
};

/// The same with a list of states.
class SpineAnimationImplementation : public WithStates<SpineAnimationImplementationBase> {
 public:
  /// From an animation's name to its place in `states`. `BuildStates` fills it.
  std::map<std::string, int> stateIndex;

  /// Plays nothing for a name that `stateIndex` lacks.
  void PlayByName(const std::string& name);

  /// An editing aid: names a state after each animation of the skeleton, in their order.
  void BuildStates();

  static void Describe(Type<SpineAnimationImplementation>& type);
};

}  // namespace tl
