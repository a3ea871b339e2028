#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace tl {

/// Plays its clip, and any number of one-shots over it, while it is enabled. Sounds start, and
/// changes to the fields are heard, at the end of the frame.
class AudioSource : public Behaviour {
 public:
  AssetRef<AudioClip> clip;  // replacing it stops the old one
  float volume = 1;
  float pitch = 1;
  bool loop = false;  // of `clip`; a one-shot never loops
  bool mute = false;
  bool playOnAwake = true;  // whenever it is enabled
  int priority = 128;       // of too many one-shots, those with the highest number give way

  /// From the beginning.
  void Play();
  void PlayOneShot(const AssetRef<AudioClip>& sound, float volumeScale = 1);
  /// Both count the one-shots too.
  void Stop();
  bool IsPlaying() const;

  static void Describe(Type<AudioSource>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace tl
