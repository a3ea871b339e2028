#pragma once

#include "framework/audio/sound_name.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Names a clip and plays it. A player of the music category takes the music channel when it is
/// enabled, and again when the game resumes; any other waits to be asked.
class SoundPlayer : public RuvoBehaviour {
 public:
  SoundName Sound = SoundName::None;
  SoundCategory Category = SoundCategory::Music;
  bool Loop = true;
  float Volume = 1;  // of `PlaySound`

  std::string ClipPath() const { return ClipPathOf(Category, Sound); }

  /// On the application manager's music source.
  void PlayMusic();
  /// Once, over whatever else is playing.
  void PlaySound();

  void OnPause(bool paused);

  static void Describe(Type<SoundPlayer>& type);

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override { OnPause(paused); }
};

}  // namespace tl
