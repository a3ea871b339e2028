#pragma once

#include "game/story/spine_player.h"

namespace tl {

/// The player of a `SkeletonGraphic`, on a canvas. It does not take its defaults when it starts.
class SpineUIBase : public SpinePlayer {
 public:
  static void Describe(Type<SpineUIBase>& type);

 protected:
  Ref<SkeletonPlayer> FindRenderer() const override;
  void Start() override;
};

/// The same with a list of states.
class SpineUI : public WithStates<SpineUIBase> {
 public:
  /// The state keeps the new loop flag.
  void PlayIndexWithLoop(int index, bool loop);
  void PlayCurrentOnce() { PlayCurrent(false); }

  /// An editing aid: names the states that there are after the skeleton's animations, in order.
  void BuildStates();

  static void Describe(Type<SpineUI>& type);
};

}  // namespace tl
