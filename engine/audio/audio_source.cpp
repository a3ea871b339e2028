/*
 * Offers playback to game code and hands the work to the Mixer, which reads this component's
 * fields back through a reference at the end of the frame. Starting a sound requires an active,
 * enabled source; stopping and asking do not, so OnDisable can still silence it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(AudioSource, Behaviour);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("priority", &AudioSource::priority)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (IsActiveAndEnabled()) Mixer::PlayClip(*this);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& sound, float volumeScale) {
  if (sound && IsActiveAndEnabled()) Mixer::PlayOneShot(*this, sound, volumeScale);
}

void AudioSource::Stop() { Mixer::Stop(*this); }
bool AudioSource::IsPlaying() const { return Mixer::IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace tl
