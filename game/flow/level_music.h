#pragma once

#include "engine/core/animation_curve.h"
#include "engine/scene/mono_behaviour.h"
#include "framework/audio/sound_name.h"

namespace tl {

/// Chooses the music of a level, and fades over to it.
class LevelMusic : public MonoBehaviour {
 public:
  std::vector<SoundName> tracks;
  SoundCategory category = SoundCategory::Music;
  AnimationCurve fadeCurve;
  int nextIndex = 0;

  /// The levels are shared out evenly among the tracks, the last track taking those left over.
  void PlayForLevel();
  /// Goes round the tracks, from the second.
  void PlayNext();

  static void Describe(Type<LevelMusic>& type);

 private:
  void Play(int index);
};

}  // namespace tl
